#pragma once

#include <optional>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Button;
}

namespace Quorlin::Game {
class WindowsHider;
}

namespace Quorlin::Game::TestMachine {

/// What the test machine finds and presses in the game's UI. The machine's states decide what
/// to press; this says where it is. `SceneTargets` answers from the game's scene; a test gives
/// its own.
class MachineTargets {
public:
    virtual ~MachineTargets() = default;

    /// Clicks the main screen's quest button, which opens the quest window.
    virtual void ClickQuestButton() = 0;
    /// Presses the price button of the quest window's row at `index` (index 0 is the hidden row
    /// template); the row's quest id, or none when the list or the row is missing.
    virtual std::optional<int> PressQuestRow(int index) = 0;
    /// The dialogue curtain's button that moves a conversation on.
    virtual Core::Ref<Stage::Button> CurtainNext() = 0;
    /// The dimming layer of the reward overlay; its tap unpacks the present or flies the rewards.
    virtual Core::Ref<WindowsHider> RewardOverlayHider() = 0;
    /// Whether the skins panel is on the scene.
    virtual bool HasSkinsPanel() = 0;
    /// Accepts the first skin of the skins panel, as its accept bubble would; nothing without one.
    virtual void AcceptFirstSkin() = 0;
    /// The selection panel's main button and the selection-end panel's.
    virtual Core::Ref<Stage::Button> SelectionButton() = 0;
    virtual Core::Ref<Stage::Button> SelectionEndButton() = 0;
    /// The menu panel's button that leads to the location screen.
    virtual Core::Ref<Stage::Button> MenuLocationButton() = 0;
    /// Closes the bundles download window while it opens or is open; false when it is not on
    /// the scene.
    virtual bool CloseBundlesDownloadWindow() = 0;
    /// Aborts the tutorial step that plays, if one does.
    virtual void AbortPlayingTutorialStep() = 0;

    /// Invokes a button's click handlers directly, whatever its interactable flag: the machine's
    /// presses never go through touch input.
    static void Click(const Core::Ref<Stage::Button>& button);
};

}  // namespace Quorlin::Game::TestMachine
