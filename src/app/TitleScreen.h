#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Button;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class GameWindowManager;
class Window;

/// The title scene: its Play button opens the welcome window through the window manager (the
/// title's own while no loading run has made one); the window's close button and its "Let's go"
/// close it again.
class TitleScreen : public Stage::Component {
    STAGE_COMPONENT(TitleScreen)

public:
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnPlay();
    void OnOk(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Button> _play;
    Core::Ref<Window> _window;
    Core::Ref<BaseButton> _ok;
    Core::Shared<GameWindowManager> _windowManager;
};

}  // namespace Quorlin::Game
