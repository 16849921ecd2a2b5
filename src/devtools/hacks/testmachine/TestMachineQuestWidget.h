#pragma once

#include "devtools/hud/core/HUDWidget.h"

namespace Quorlin::Stage {
class Button;
class Image;
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::TestMachine {

class Context;

/// The developer widget that starts and stops the test machine. While the machine runs a clear
/// blocker under the overlay swallows every tap on the game; a tap on it stops the machine.
/// Closing the widget drops the machine.
class TestMachineQuestWidget : public HUDDebug::HUDWidget {
    STAGE_COMPONENT(TestMachineQuestWidget)

public:
    /// The blocker's node name.
    static constexpr const char* kBlockerName = "BlockerClickToStop->TM";

    /// The process's test machine (the one the game reports to), or none.
    static Core::Shared<Context> Machine();

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    /// The start button: starts the machine, or stops it while it runs. (Not `OnStart`, which is
    /// the scene's hook for a component's first frame.)
    void OnStartButton();
    bool IsRunning() const { return _onStart; }
    Core::Ref<Stage::Node> Blocker() const { return _blocker; }

    void Bind(Core::Fields& fields) override;

private:
    void OnStartClick(Core::Ref<BaseButton> button);
    void OnClose(Core::Ref<BaseButton> button);
    void OnClickBlocker();
    void CreateBlocker();

    Core::Ref<BaseButton> _closeBtn;
    Core::Ref<BaseButton> _startBtn;
    Core::Ref<Stage::Node> _blocker;
    Core::Ref<Stage::Button> _blockerBtn;
    Core::Ref<Stage::Image> _blockerImage;
    Core::Ref<Stage::RectTransform> _blockerRect;
    Core::Ref<Stage::Image> _btnImage;
    bool _onStart = false;
};

}  // namespace Quorlin::Game::TestMachine
