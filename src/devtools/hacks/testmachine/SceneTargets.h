#pragma once

#include <string_view>

#include "devtools/hacks/testmachine/MachineTargets.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game::TestMachine {

/// The test machine's targets in the game's scene. The machine knows them by the names on the
/// left; this is the one place that finds them in our tree:
///
/// - "Curtain/BtnNext": the same (the curtain is on the HUD's lower layer). While a phone chat
///   "SMSDialogue" runs, its own buttons take the curtain's place: its first answer offered, or,
///   once its last phrase shows, its tap that ends the chat.
/// - "RewardOverlay" and its first child's `WindowsHider`: the same (the overlay's own dimming
///   layer is its first child).
/// - "SkinsPanel", "BundlesDownloadWindow": the same nodes, with their components.
/// - "UICanvas/Windows/WindowsLayer/QuestWindow/WindowDummy/content/mainContent/questsScroll/mask/
///   quests": the window manager's windows layer (the boot scene's "Canvas/Windows"), then the
///   same path from "QuestWindow" down.
/// - `QuestPanel.ClickTM`: the same; while the quest window stands open and ready (a quest done
///   in it leaves it so), the window's ready report instead.
/// - `SelectionPanel.Instance.Btn`, `MenuPanel.GetElementBySceneType`: the same, by their
///   instances.
///
/// Objects found by name are active nodes anywhere in the world's scenes, searched depth first
/// in scene order; a missing part of a path finds nothing (the walk never skips a part).
class SceneTargets : public MachineTargets {
public:
    /// The path of the quest rows below the windows layer.
    static constexpr const char* kQuestListPath =
        "QuestWindow/WindowDummy/content/mainContent/questsScroll/mask/quests";
    static constexpr const char* kCurtainName = "Curtain";
    static constexpr const char* kCurtainNextName = "BtnNext";
    static constexpr const char* kPhoneChatName = "SMSDialogue";
    static constexpr const char* kRewardOverlayName = "RewardOverlay";
    static constexpr const char* kSkinsPanelName = "SkinsPanel";
    static constexpr const char* kBundlesDownloadWindowName = "BundlesDownloadWindow";

    void ClickQuestButton() override;
    Core::Ref<Stage::Node> FindQuestList() override { return QuestList(); }
    std::optional<int> QuestIdOfRow(const Core::Ref<Stage::Node>& row) override;
    void PressQuestRow(const Core::Ref<Stage::Node>& row) override;
    Core::Ref<Stage::Button> FindCurtainBtnNext() override;
    Core::Ref<Stage::Button> PhoneChatNext() override;
    Core::Ref<WindowsHider> FindRewardOverlayHider() override;
    Core::Ref<Stage::Node> FindSkinsPanel() override;
    void AcceptFirstSkin(const Core::Ref<Stage::Node>& skinsPanel) override;
    Core::Ref<Stage::Button> SelectionButton() override;
    Core::Ref<Stage::Button> SelectionEndButton() override;
    Core::Ref<Stage::Button> MenuLocationButton() override;
    Core::Ref<Stage::Node> FindBundlesDownloadWindow() override;
    void CloseBundlesDownloadWindow(const Core::Ref<Stage::Node>& window) override;
    void AbortPlayingTutorialStep() override;

    /// The quest rows' parent, or none while the quest window is not on the scene.
    static Core::Ref<Stage::Node> QuestList();
    /// An active node of that name anywhere in the world, depth first in scene order.
    static Core::Ref<Stage::Node> FindActive(std::string_view name);
};

}  // namespace Quorlin::Game::TestMachine
