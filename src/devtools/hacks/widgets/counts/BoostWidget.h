#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
class BoostsController;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Adds the typed number (negative takes away) to one of the three boosts and shows each count;
/// the widget stays open.
class BoostWidget : public HUDWidget {
    STAGE_COMPONENT(BoostWidget)

public:
    static constexpr std::size_t BOOSTS = 3;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnApplyClear(Core::Ref<BaseButton> button);
    void OnApplyReverse(Core::Ref<BaseButton> button);
    void OnApplyShuffle(Core::Ref<BaseButton> button);

private:
    /// Boost id index + 1 from the field of the same index.
    void ApplyBoost(std::size_t index);
    void ShowCount(std::size_t index);
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _cancelBtn;
    std::vector<Core::Ref<BaseButton>> _applyBoostBtns;
    std::vector<Core::Ref<Stage::InputField>> _boostsInputFields;
    std::vector<Core::Ref<Stage::Text>> _boostsCountFields;
    Core::Ref<BoostsController> _boostController;
};

}  // namespace Quorlin::Game::HUDDebug
