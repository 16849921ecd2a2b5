#include "devtools/hacks/testmachine/SceneTargets.h"

#include "framework/log/TestMachineQuestWidget.h"
#include "library/records/QuestLibItem.h"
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
#include "stage/canvas/Button.h"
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
    return layer ? layer->Find(kQuestListPath) : Core::Ref<Node>();
}

void SceneTargets::ClickQuestButton() {
    // A quest completed in the quest window leaves it open, and the quest button hidden: the
    // window is found ready, as it reports when it opens.
    auto window = QuestWindow::CurrentInstance();
    if (window && window->IsReadyForInteraction() && window->State() == BaseWindow::WindowState::Open &&
        window->GetNode().ActiveInHierarchy()) {
        if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->TryBuyQuest();
        return;
    }
    if (auto panel = QuestPanel::Instance()) panel->ClickTM();
}

std::optional<int> SceneTargets::PressQuestRow(int index) {
    auto list = QuestList();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->ChildCount()) return std::nullopt;
    auto row = list->Child(static_cast<std::size_t>(index))->GetComponent<QuestItem>();
    if (!row || !row->CurrentQuest()) return std::nullopt;
    const int questId = row->CurrentQuest()->id;
    Click(EngineOf(row->GetButton()));
    return questId;
}

Core::Ref<Stage::Button> SceneTargets::CurtainNext() {
    // A phone chat moves on by its own buttons: the first answer offered, or the tap that ends it.
    auto phone = FindActive(kPhoneChatName);
    if (auto chat = phone ? phone->GetComponent<DialogSmsController>() : Core::Ref<DialogSmsController>()) {
        for (const auto& option : chat->Options())
            if (option) return EngineOf(option->Button());
        if (chat->WaitsForCompletion()) return EngineOf(chat->ContinueButton());
    }
    auto curtain = FindActive(kCurtainName);
    auto next = curtain ? curtain->Find(kCurtainNextName) : Core::Ref<Node>();
    return next ? next->GetComponent<Stage::Button>() : Core::Ref<Stage::Button>();
}

Core::Ref<WindowsHider> SceneTargets::RewardOverlayHider() {
    auto overlay = FindActive(kRewardOverlayName);
    if (!overlay || overlay->ChildCount() == 0) return {};
    return overlay->Child(0)->GetComponent<WindowsHider>();
}

bool SceneTargets::HasSkinsPanel() {
    auto node = FindActive(kSkinsPanelName);
    return node && node->GetComponent<SkinsPanel>();
}

void SceneTargets::AcceptFirstSkin() {
    auto node = FindActive(kSkinsPanelName);
    if (auto panel = node ? node->GetComponent<SkinsPanel>() : Core::Ref<SkinsPanel>()) panel->ClickTM();
}

Core::Ref<Stage::Button> SceneTargets::SelectionButton() {
    auto panel = SelectionPanel::Instance();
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

bool SceneTargets::CloseBundlesDownloadWindow() {
    auto node = FindActive(kBundlesDownloadWindowName);
    auto window = node ? node->GetComponent<BundlesDownloadWindow>() : Core::Ref<BundlesDownloadWindow>();
    if (!window) return false;
    if (window->State() < BaseWindow::WindowState::Closing) window->Close();
    return true;
}

void SceneTargets::AbortPlayingTutorialStep() {
    auto tutorial = Tutorial::TutorialController::Instance();
    if (tutorial && tutorial->IsPlaying()) tutorial->ForceAbortTutorialPlaying();
}

}  // namespace Quorlin::Game::TestMachine
