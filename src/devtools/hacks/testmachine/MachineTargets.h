#pragma once

#include <optional>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Button;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class WindowsHider;
}

namespace Quorlin::Game::TestMachine {

/// What the test machine finds and presses in the game's UI. The machine's states decide what
/// to press and keep what they found; this says where it is. `SceneTargets` answers from the
/// game's scene; a test gives its own.
class MachineTargets {
public:
    virtual ~MachineTargets() = default;

    /// Clicks the main screen's quest button, which opens the quest window.
    virtual void ClickQuestButton() = 0;
    /// The node that holds the quest window's rows, or none while the window is not on the scene.
    virtual Core::Ref<Stage::Node> FindQuestList() = 0;
    /// The quest id of a row of that list; none when the node is no quest row.
    virtual std::optional<int> QuestIdOfRow(const Core::Ref<Stage::Node>& row) = 0;
    /// Presses the price button of a quest row.
    virtual void PressQuestRow(const Core::Ref<Stage::Node>& row) = 0;
    /// The dialogue curtain's button that moves a conversation on.
    virtual Core::Ref<Stage::Button> FindCurtainBtnNext() = 0;
    /// While a phone chat runs, its button that moves it on (its first answer offered, or its
    /// closing tap once the last phrase shows); none otherwise.
    virtual Core::Ref<Stage::Button> PhoneChatNext() = 0;
    /// The dimming layer of the reward overlay; its tap unpacks the present or flies the rewards.
    virtual Core::Ref<WindowsHider> FindRewardOverlayHider() = 0;
    /// The skins panel's node, or none.
    virtual Core::Ref<Stage::Node> FindSkinsPanel() = 0;
    /// Accepts the first skin of the skins panel, as its accept bubble would.
    virtual void AcceptFirstSkin(const Core::Ref<Stage::Node>& skinsPanel) = 0;
    /// The selection panel's main button and the selection-end panel's.
    virtual Core::Ref<Stage::Button> SelectionButton() = 0;
    virtual Core::Ref<Stage::Button> SelectionEndButton() = 0;
    /// The menu panel's button that leads to the location screen.
    virtual Core::Ref<Stage::Button> MenuLocationButton() = 0;
    /// The bundles download window's node, or none.
    virtual Core::Ref<Stage::Node> FindBundlesDownloadWindow() = 0;
    /// Closes that window while it opens or is open.
    virtual void CloseBundlesDownloadWindow(const Core::Ref<Stage::Node>& window) = 0;
    /// Aborts the tutorial step that plays, if one does.
    virtual void AbortPlayingTutorialStep() = 0;

    /// Invokes a button's click handlers directly, whatever its interactable flag: the machine's
    /// presses never go through touch input.
    static void Click(const Core::Ref<Stage::Button>& button);
};

}  // namespace Quorlin::Game::TestMachine
