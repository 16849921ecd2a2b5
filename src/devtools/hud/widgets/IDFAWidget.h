#pragma once

#include <string>

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The device's advertising id, whether there is one, and a button that copies it.
class IDFAWidget : public HUDWidget {
    STAGE_COMPONENT(IDFAWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void Bind(Core::Fields& fields) override;

    void RequestAdvertisingId();
    void OnClick_CopyBtn(Core::Ref<BaseButton> button);
    void OnClick_CloseBtn(Core::Ref<BaseButton> button);

private:
    Core::Ref<Stage::Text> _advertisingIdLabel;
    Core::Ref<Stage::Text> _statusLabel;
    Core::Ref<BaseButton> _copyBtn;
    Core::Ref<BaseButton> _closeBtn;
};

}  // namespace Quorlin::Game::HUDDebug
