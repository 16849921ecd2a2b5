#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Sets the engine's time scale to a typed whole number (a negative one is refused), or back to 1.
class TimeMachineWidget : public HUDWidget {
    STAGE_COMPONENT(TimeMachineWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnApply(Core::Ref<BaseButton> button);
    void OnReset(Core::Ref<BaseButton> button);

private:
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _applyBtn;
    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _resetBtn;
    Core::Ref<Stage::InputField> _timeScaleInputField;
};

}  // namespace Quorlin::Game::HUDDebug
