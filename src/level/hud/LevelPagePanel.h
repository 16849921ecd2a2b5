#pragma once

#include <array>

#include "level/hud/LevelHudPanel.h"

namespace Quorlin::Game {

/// The page dots of a two-page level: a background shown only for more than one page and a dot
/// that moves to the page being played.
class LevelPagePanel : public LevelHudPanel {
    STAGE_COMPONENT(LevelPagePanel)

public:
    /// The dot's horizontal position per page.
    static constexpr std::array<float, 2> _dotXByPageIndex = {-37.0f, 38.0f};

    static Core::Ref<LevelPagePanel> Instance();

    void SetPageCount(int count);
    /// Clamped to the table's range; the dot keeps its height.
    void SetPageIndex(int index);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformInit() override;
    void PerformDispose() override;

private:
    Core::Ref<Stage::Node> _back;
    Core::Ref<Stage::Node> _dot;
};

}  // namespace Quorlin::Game
