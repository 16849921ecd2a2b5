/*
 * Finds the test machine's buttons and panels in the running game and presses them. Objects are
 * reached in three ways: by name among the active nodes, by a fixed path below the windows layer,
 * or through a panel's or controller's instance. No result is stored, so each call looks at the
 * scene as it is at that moment. A target that is absent comes back as an empty reference, which
 * the press methods accept and ignore. Button presses go through Click, while the quest and skins
 * panels are asked through their own ClickTM.
 */
#include "devtools/hacks/testmachine/SceneTargets.h"

#include "framework/log/TestMachineQuestWidget.h"
#include "library/records/story/QuestLibItem.h"
#include "location/decor/panels/SelectionEndPanel.h"
#include "location/decor/panels/SelectionPanel.h"
#include "location/decor/skins/SkinsPanel.h"
#include "location/story/DialogSmsController.h"
#include "location/story/DialogueOption.h"
#include "meta/windows/quest/QuestItem.h"
#include "meta/windows/quest/QuestWindow.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/menu/MenuPanelElement.h"
#include "shell/hud/panels/QuestPanel.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "tutorial/TutorialController.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/windows/BundlesDownloadWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::TestMachine {

namespace {

using Stage::Node;

// Walks the tree parent first. An inactive or gone node ends the search of its whole branch, and
// the first match wins: with one "Curtain" nested in another, the outer one is returned. The
// const_cast is there because the walk takes nodes as const while callers need a handle they can
// act on.
Core::Ref<Node> FindActiveBelow(const Node& node, std::string_view name) {
    if (node.IsGone() || !node.ActiveInHierarchy()) return {};
    if (node.Name() == name) return Core::Ref<Node>(const_cast<Node*>(&node));
    for (const auto& child : node.Children())
        if (auto found = FindActiveBelow(*child, name)) return found;
    return {};
}

/// The engine button of one of the game's buttons (found on its node when the button has not
/// started yet).
Core::Ref<Stage::Button> EngineOf(const Core::Ref<BaseButton>& button) {
    if (!button) return {};
    if (auto engine = button->EngineButton()) return engine;
    return button->GetNode().GetComponent<Stage::Button>();
}

}  // namespace

void MachineTargets::Click(const Core::Ref<Stage::Button>& button) {
    if (!button) return;
    // The handlers may destroy the button; keep it until they have run.
    auto held = button.Lock();
    held->OnClick.Raise();
}

Core::Ref<Node> SceneTargets::FindActive(std::string_view name) {
    for (const auto& scene : Stage::World::Instance().Scenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            if (auto found = FindActiveBelow(*root, name)) return found;
    }
    return {};
}

Core::Ref<Node> SceneTargets::QuestList() {
    auto windows = WindowManager::Instance();
    auto layer = windows ? windows->WindowsLayer() : Core::Ref<Node>();
    // The path starts at the layer, not at a scene root, and this method makes no test of its own
    // for the rows being active, unlike the lookups through FindActive.
    return layer ? layer->Find(kQuestListPath) : Core::Ref<Node>();
}

void SceneTargets::ClickQuestButton() {
    // A quest completed in the quest window leaves it open, and the quest button hidden: the
    // window is found ready, as it reports when it opens.
    auto window = QuestWindow::CurrentInstance();
    // All four conditions must hold; a window that is still opening, for example, falls through to
    // the quest button.
    if (window && window->IsReadyForInteraction() && window->State() == BaseWindow::WindowState::Open &&
        window->GetNode().ActiveInHierarchy()) {
        // The report runs back into the machine during this very call, so it is handled by the
        // state current right now. The return below applies even when no machine is registered:
        // the quest button is not pressed as a substitute.
        if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->TryBuyQuest();
        return;
    }
    if (auto panel = QuestPanel::Instance()) panel->ClickTM();
}

std::optional<int> SceneTargets::QuestIdOfRow(const Core::Ref<Node>& row) {
    auto item = row ? row->GetComponent<QuestItem>() : Core::Ref<QuestItem>();
    // A row without a QuestItem and an item that has no quest yet give the same answer, so a
    // caller need not tell them apart.
    if (!item || !item->CurrentQuest()) return std::nullopt;
    return item->CurrentQuest()->id;
}

void SceneTargets::PressQuestRow(const Core::Ref<Node>& row) {
    if (auto item = row ? row->GetComponent<QuestItem>() : Core::Ref<QuestItem>()) Click(EngineOf(item->GetButton()));
}

Core::Ref<Stage::Button> SceneTargets::PhoneChatNext() {
    auto phone = FindActive(kPhoneChatName);
    auto chat = phone ? phone->GetComponent<DialogSmsController>() : Core::Ref<DialogSmsController>();
    if (!chat) return {};
    // Answers take precedence over the closing tap. The first option that is set decides the
    // result: with empty, B, C it is B's button, and C is not tried even if B has no engine
    // button.
    for (const auto& option : chat->Options())
        if (option) return EngineOf(option->Button());
    return chat->WaitsForCompletion() ? EngineOf(chat->ContinueButton()) : Core::Ref<Stage::Button>();
}

Core::Ref<Stage::Button> SceneTargets::FindCurtainBtnNext() {
    auto curtain = FindActive(kCurtainName);
    // Only the curtain has been checked for being active; the button below it is returned without
    // such a check here.
    auto next = curtain ? curtain->Find(kCurtainNextName) : Core::Ref<Node>();
    return next ? next->GetComponent<Stage::Button>() : Core::Ref<Stage::Button>();
}

Core::Ref<WindowsHider> SceneTargets::FindRewardOverlayHider() {
    auto overlay = FindActive(kRewardOverlayName);
    // Child(0) needs at least one child, hence the count check. Later children are not searched,
    // so the dimming layer has to stay first in the overlay.
    if (!overlay || overlay->ChildCount() == 0) return {};
    return overlay->Child(0)->GetComponent<WindowsHider>();
}

Core::Ref<Node> SceneTargets::FindSkinsPanel() {
    auto node = FindActive(kSkinsPanelName);
    // The name alone is not enough: the node must also carry the component. FindActive yields just
    // the first node of that name, and no further one is tried if the component is missing.
    return node && node->GetComponent<SkinsPanel>() ? node : Core::Ref<Node>();
}

void SceneTargets::AcceptFirstSkin(const Core::Ref<Node>& skinsPanel) {
    if (auto panel = skinsPanel ? skinsPanel->GetComponent<SkinsPanel>() : Core::Ref<SkinsPanel>()) panel->ClickTM();
}

Core::Ref<Stage::Button> SceneTargets::SelectionButton() {
    auto panel = SelectionPanel::Instance();
    // The button may not have started when the machine asks for it, which is why EngineOf is used
    // here and for the other panel buttons.
    return panel ? EngineOf(panel->Btn) : Core::Ref<Stage::Button>();
}

Core::Ref<Stage::Button> SceneTargets::SelectionEndButton() {
    auto hud = GameUIController::Instance();
    auto panel = hud ? hud->GetSelectionEndPanel() : Core::Ref<SelectionEndPanel>();
    return panel ? EngineOf(panel->Btn) : Core::Ref<Stage::Button>();
}

Core::Ref<Stage::Button> SceneTargets::MenuLocationButton() {
    auto menu = MenuPanel::Instance();
    auto element = menu ? menu->GetElementBySceneType(MainScreenType::Location) : Core::Ref<MenuPanelElement>();
    return element ? EngineOf(element->Button()) : Core::Ref<Stage::Button>();
}

Core::Ref<Node> SceneTargets::FindBundlesDownloadWindow() {
    auto node = FindActive(kBundlesDownloadWindowName);
    return node && node->GetComponent<BundlesDownloadWindow>() ? node : Core::Ref<Node>();
}

void SceneTargets::CloseBundlesDownloadWindow(const Core::Ref<Node>& window) {
    auto component = window ? window->GetComponent<BundlesDownloadWindow>() : Core::Ref<BundlesDownloadWindow>();
    // The comparison depends on the order of the WindowState values: those before Closing can
    // still be closed. Repeated calls therefore do not close a window that is already on its way
    // out.
    if (component && component->State() < BaseWindow::WindowState::Closing) component->Close();
}

void SceneTargets::AbortPlayingTutorialStep() {
    auto tutorial = Tutorial::TutorialController::Instance();
    // With no step playing this does nothing, so a state can call it without checking the tutorial
    // first.
    if (tutorial && tutorial->IsPlaying()) tutorial->ForceAbortTutorialPlaying();
}

}  // namespace Quorlin::Game::TestMachine
