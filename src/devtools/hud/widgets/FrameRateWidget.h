#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// Sets the engine's target frame rate to 30, 45 or 60; the button of the rate in force is the
/// one that takes no tap.
class FrameRateWidget : public HUDWidget {
    STAGE_COMPONENT(FrameRateWidget)

public:
    void Initialize() override;
    void Draw() override;
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnClick_FR30Btn(Core::Ref<BaseButton> button);
    void OnClick_FR45Btn(Core::Ref<BaseButton> button);
    void OnClick_FR60Btn(Core::Ref<BaseButton> button);

private:
    Core::Ref<BaseButton> _fr30Btn;
    Core::Ref<BaseButton> _fr45Btn;
    Core::Ref<BaseButton> _fr60Btn;
};

}  // namespace Quorlin::Game::HUDDebug
