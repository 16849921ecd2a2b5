#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The connection switch: its button, green while the game is online, forces the game offline
/// and back.
class NetConnectionWidget : public HUDWidget {
    STAGE_COMPONENT(NetConnectionWidget)

public:
    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

private:
    void OnConnect(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseButton> button);
    void UpdateColor();

    Core::Ref<BaseButton> _connectBtn;
    Core::Ref<BaseButton> _closeBtn;
    /// The connect button's image, taken at creation.
    Core::Ref<Stage::Image> _btnImage;
};

}  // namespace Quorlin::Game::HUDDebug
