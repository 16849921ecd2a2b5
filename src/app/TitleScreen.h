#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Button;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class KitWindow;

/// The title scene: its Play button opens the welcome window, which its own close button
/// closes again.
class TitleScreen : public Stage::Component {
    STAGE_COMPONENT(TitleScreen)

public:
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnPlay();

    Core::Ref<Stage::Button> _play;
    Core::Ref<KitWindow> _window;
};

}  // namespace Quorlin::Game
