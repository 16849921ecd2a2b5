#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "level/hud/LevelHudPanel.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// The golden-shell counter of a gold level, "current / total"; a collected shell's icon flies
/// into it and counts when it arrives.
class LevelGoldenPanel : public LevelHudPanel {
    STAGE_COMPONENT(LevelGoldenPanel)

public:
    static constexpr float ICON_FLY_DURATION = 0.75f;

    static Core::Ref<LevelGoldenPanel> Instance();

    void Load(std::int32_t totalCount);
    void UpdateText();
    void ChangeCurrentCount(std::int32_t count);
    void AddCurrentCountForDebug(std::int32_t delta);
    /// The icon flies from a screen point to the counter; with `debug` the count grows at once.
    void ShowIconFlyFx(glm::vec2 screenPoint, bool debug);

    std::int32_t TotalCount() const { return _totalCount; }
    std::int32_t CurrentCount() const { return _currentCount; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformBeforeHide() override;
    void PerformDispose() override;

private:
    Core::Ref<Stage::Text> _text;
    Core::Ref<Stage::Node> _iconLayer;
    std::int32_t _totalCount = 0;
    std::int32_t _currentCount = 0;
    std::vector<Stage::Sequence> _flights;
};

}  // namespace Quorlin::Game
