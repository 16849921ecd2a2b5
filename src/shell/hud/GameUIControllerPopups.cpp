/*
 * Shows the HUD's panels together as one parallel process and, when a screen is entered, first
 * runs a chain of start popups. ShowMainUI builds the process and leaves it in Standby; either it
 * runs at once or OnStartPopupsDone decides its fate when the chain ends. RunMainUIShow is the one
 * place that starts it, and OnMainUIShown then fires the quest events and tutorial triggers and
 * tells the test machine. Chain steps run one after another, so each has to call its completion,
 * also when it has nothing to show.
 */
#include "events/battlepass/BattlePass.h"
#include "framework/Debug.h"
#include "framework/log/Syslog.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/records/shop/BankType.h"
#include "location/decor/panels/SelectionPanel.h"
#include "location/dressing/DressingScreen.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "net/server/GameRequestController.h"
#include "net/server/methods/TakeRewardsRequest.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LevelStartPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/QuestPanel.h"
#include "shell/hud/panels/SettingsPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/hud/side/MainSidePanel.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/overlays/Overlay.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/dialogs/RestorePurchaseWindow.h"

namespace Quorlin::Game {

namespace {

/// The tutorial triggers offered once the main HUD has shown, in this order
/// (MainSceneEnteredWithCurrentQuestCompletable ... MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests).
constexpr int kFirstMainSceneTrigger = 4;
// Inclusive, as the loop in OnMainUIShown tests with <=: 4 to 14 makes eleven calls.
constexpr int kLastMainSceneTrigger = 14;

// A panel missing now gets no step. One that disappears while the popups hold the show back is
// caught by the second test, which completes the step so that the whole process can still finish.
template <class T>
void AddShow(Core::ParallelProcess& process, GameUIController* owner, const Core::Ref<T>& panel) {
    if (!panel) return;
    process.AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(owner, [panel](Core::ProcessDone done) {
        if (panel)
            panel->Show(done);
        else
            done();
    }));
}

}  // namespace

// Builds a fresh show each time. Popups come first only when a screen is being entered, the show
// is not forced and no cutscene is on.
void GameUIController::ShowMainUI(bool enteringScreen, bool forced) {
    // Only one show may be under way. The killed one stays known to its popup chain, which
    // compares it with the current one at the end.
    if (_showMainUIProcess) _showMainUIProcess->KillIfIncomplete();
    _showMainUIProcess = Core::MakeShared<Core::ParallelProcess>();
    auto& process = *_showMainUIProcess;
    AddShow(process, this, _livesPanel);
    AddShow(process, this, _hardCurrencyPanel);
    AddShow(process, this, _softCurrencyPanel);
    AddShow(process, this, _settingsPanel);
    AddShow(process, this, _mainRightSidePanel);
    AddShow(process, this, _mainLeftSidePanel);
    AddShow(process, this, _questPanel);
    AddShow(process, this, _menuPanel);
    // Not added through AddShow because whether this panel may appear depends on the current
    // screen at the moment the step runs.
    process.AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameUIController::TryShowSelectionPanel));
    AddShow(process, this, _levelStartPanel);

    if (forced || HudPorts::CutsceneShowing() || !enteringScreen) {
        RunMainUIShow();
        return;
    }
    // Without a window manager no chain can run, so the HUD shows straight away instead of waiting
    // for an end that never comes.
    auto windows = WindowManager::Instance();
    if (!windows) {
        RunMainUIShow();
        return;
    }
    // The chain's end starts this very show, unless it was killed or replaced meanwhile.
    Core::Ref<Core::ParallelProcess> show = _showMainUIProcess;
    // The callback carries the show it belongs to, which lets OnStartPopupsDone see whether
    // another ShowMainUI has replaced it since.
    windows->BeginWindowChainProcess(GetWindowsToShowProcess(),
                                     Core::Callback<void()>(this, [this, show] { OnStartPopupsDone(show); }));
}

// Settles what the end of the chain means for the show that waited for it: started if still in
// Standby, built anew if a popup cancelled it, and left alone in any other state.
void GameUIController::OnStartPopupsDone(Core::Ref<Core::ParallelProcess> show) {
    // Replaced by a later show: that one decides.
    if (!show || show.Get() != _showMainUIProcess.Get()) return;
    if (show->CurrentState() == Core::Process::State::Standby) {
        RunMainUIShow();
        return;
    }
    // A popup window hid the HUD and cancelled the waiting show; the HUD comes back now that the
    // chain is over, unless the screen has moved on or a window is still up.
    auto windows = WindowManager::Instance();
    // An aborted process is not started again; a new one is built. It is asked for as forced and
    // not entering, otherwise the whole popup chain would run a second time.
    if (show->CurrentState() == Core::Process::State::Aborted && _state == UIState::Main &&
        !(windows && windows->HasOpenedWindows()))
        ShowMainUI(false, true);
}

// Does nothing when the HUD is inactive or there is no process to run.
void GameUIController::RunMainUIShow() {
    if (!_isActive || !_showMainUIProcess) return;
    // A process that is running, finished or aborted is left as it is, so each show starts at most
    // once.
    if (_showMainUIProcess->CurrentState() != Core::Process::State::Standby) return;
    _showMainUIProcess->Execute(Core::Callback<void()>(this, &GameUIController::OnMainUIShown));
}

void GameUIController::OnMainUIShown() {
    // One event per current quest, raised before the tutorial triggers.
    if (_questController)
        for (const auto& quest : _questController->CurrentQuests()) OnWindowsChainEnd.Raise(quest.QuestId);
    if (HudPorts::ActivateTutorialTrigger)
        for (int trigger = kFirstMainSceneTrigger; trigger <= kLastMainSceneTrigger; ++trigger)
            HudPorts::ActivateTutorialTrigger(trigger);
    // Asked after the triggers, because one of them may just have started a tutorial step. While a
    // step plays, the test machine is not told from here.
    if (HudPorts::TutorialPlaying()) {
        // A step shown over a reward overlay may be gone before the overlay is: the test machine is
        // told once the overlay has closed, if no step plays by then.
        if (Core::TestMachineQuestWidget::Context() && _currentOpenedOverlay) _testMachineAwaitsOverlay = true;
        return;
    }
    TellTestMachineMainScreen();
}

// Uses the same tutorial guard as OnMainUIShown; an open overlay still delays the notice.
void GameUIController::TellTestMachineQuestWindowReady() {
    if (!HudPorts::TutorialPlaying()) TellTestMachineMainScreen();
}

void GameUIController::TellTestMachineMainScreen() {
    auto& testMachine = Core::TestMachineQuestWidget::Context();
    if (!testMachine) return;
    // Remembers that a notice is owed. OnOverlayHide reads the flag once the overlay has gone and
    // then sends the notice after a short delay.
    _testMachineAwaitsOverlay = static_cast<bool>(_currentOpenedOverlay);
    if (_testMachineAwaitsOverlay) {
        Core::Debug::Log("[TM] : OpenWindowQuest waits until " + std::string(_currentOpenedOverlay->TypeName()) +
                         " has gone");
        return;
    }
    testMachine->OpenWindowQuest();
}

// Builds the start-popup chain; the order of the calls is the order in which the windows get their
// turn. Only the steps are put together here: whether a window opens is decided when its step
// runs.
Core::Shared<Core::SerialProcess> GameUIController::GetWindowsToShowProcess() {
    // Each chain starts with a clean flag. The automatic offer steps set it, and the reminder step
    // after them reads it.
    ShowedSpecialWindowInMainScreen = false;
    auto chain = Core::MakeShared<Core::SerialProcess>();
    // Takes the chain by reference only while building. The stored action captures just the
    // controller and the method pointer, by value, so it stays valid after this function returns.
    auto step = [this, &chain](void (GameUIController::*method)(Core::Callback<void()>)) {
        chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, method](Core::ProcessDone done) { (this->*method)(done); }));
    };
    step(&GameUIController::TryShowPendingBattlePassDropsWindow);
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameUIController::TryShowAdminRewards));
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameUIController::TryGivePendingPurchase));
    // Unowned, since the lambda uses nothing of this controller.
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned(
        [](Core::ProcessDone done) { GameWindowManager::OpenRateUsWindowByType(done); }));
    // One step per offer, with the type captured by value, so each offer is checked at its own
    // turn and more than one may open in the same chain.
    for (BankType type :
         {BankType::NpcSkinConversion, BankType::NpcSkinConversionAds, BankType::MoneyBox, BankType::AFK})
        chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, type](Core::ProcessDone done) { TryAutoShowSpecialOfferWindow(type, done); }));
    // Must stay behind the offer steps: if one of them has opened a window, the reminder stands
    // down.
    chain->AddAsyncAction(
        Core::Callback<void(Core::ProcessDone)>(this, &GameUIController::TryShowSpecialOfferToRemind));
    step(&GameUIController::TryShowMysteryCaseUnclaimedRewards);
    step(&GameUIController::TryShowMysteryCaseStartEventWindow);
    step(&GameUIController::TryShowWheelOfFortuneUnclaimedRewards);
    step(&GameUIController::TryShowWheelOfFortuneEventWindow);
    step(&GameUIController::TryShowBattlePassAddCrystals);
    // The passes as they stand when the chain is built, the short one first.
    auto player = Player::Instance();
    // Without a player both references are empty, and the two steps are added all the same.
    for (Core::Ref<BattlePass> pass : {player ? player->ShortBattlePass() : Core::Ref<BattlePass>(),
                                       player ? player->RegularBattlePass() : Core::Ref<BattlePass>()})
        chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, pass](Core::ProcessDone done) { TryShowBattlePassMainWindow(pass, done); }));
    return chain;
}

// Handles one reward per call. The window's callback leads through the overlay to
// ShowNextAdminRewardAfterWindow and back here, until the list is empty or the connection is gone;
// only then does onDone let the chain go on.
void GameUIController::TryShowAdminRewards(Core::Callback<void()> onDone) {
    Core::Syslog::LogInfo("GameUIController:: TryShowAdminReward");
    auto requests = GameRequestController::Instance();
    if (!Core::InternetChecker::IsConnectionAvailable() || !requests || requests->rewards.empty()) {
        onDone();
        return;
    }
    // Copied, because the erase below destroys the element and the window's callback still needs
    // its id and drop later.
    const ResponseReward reward = requests->rewards.front();
    requests->rewards.erase(requests->rewards.begin());
    auto window = GameWindowManager::OpenAdminRewardWindow(
        reward.title, reward.text,
        Core::Callback<void()>(this,
                               [this, reward, onDone] {
                                   // The claim goes out from the window's callback, not when the
                                   // window opens.
                                   TakeRewardsRequest::Send({reward.id});
                                   RestorePurchaseParams params;
                                   params.drops = Drops(reward.drop);
                                   // The next reward only after this one's overlay.
                                   ShowRestorePurchaseOverlay(params, Core::Callback<void()>(this, [this, onDone] {
                                                                  ShowNextAdminRewardAfterWindow(onDone);
                                                              }));
                               }),
        true);
    // Kept for ShowNextAdminRewardAfterWindow, which has to know whether this window has finished
    // closing.
    _adminRewardWindow = window;
    // Without a window the reward stays on the server for a later start; the chain goes on.
    if (!window) onDone();
}

void GameUIController::ShowNextAdminRewardAfterWindow(Core::Callback<void()> onDone) {
    // Every reward reuses the one window: the next opens once this one has finished closing.
    auto window = _adminRewardWindow;
    // A window that is gone, already closed or no longer active in the scene leaves nothing to
    // wait for, so the next reward is tried at once.
    if (!window || window->State() == BaseWindow::WindowState::Closed || !window->GetNode().ActiveInHierarchy()) {
        TryShowAdminRewards(onDone);
        return;
    }
    // Two rewards: the first one's window is still closing, so this waits; when it has closed, the
    // handler goes and the second reward opens in the same window.
    window->OnClosed.Add(this, [this, onDone](Core::Ref<BaseWindow> closed) {
        // Removed before the next reward is tried. As the window is reused, a handler left on it
        // would fire at the next close too and call onDone's path twice.
        if (closed) closed->OnClosed.RemoveAll(this);
        TryShowAdminRewards(onDone);
    });
}

void GameUIController::TryGivePendingPurchase(Core::Callback<void()> onDone) {
    // The service grants at most once: a payment with no bank record is logged and kept for a later
    // library, and the chain goes on (see GamePurchasingService::TryGivePendingPurchase).
    auto service = GamePurchasingService::Instance();
    // No service means nothing to grant; the step completes so that the chain is not held up.
    if (!service) {
        Core::Debug::Log("TryGivePendingPurchase");
        onDone();
        return;
    }
    // From here the service has the completion, and the chain waits for it.
    service->TryGivePendingPurchase(std::move(onDone));
}

// Completes at once when the panel may not be shown or doesn't exist, because the HUD's parallel
// show waits for this step as for the others. onDone must not be empty.
void GameUIController::TryShowSelectionPanel(Core::Callback<void()> onDone) {
    if (!CanShowSelectionPanel() || !_selectionPanel) return onDone();
    _selectionPanel->Show(std::move(onDone));
}

// False without a screen manager or when no dressing screen is current; otherwise that screen
// decides.
bool GameUIController::CanShowSelectionPanel() const {
    auto screens = ScreenManager::Instance();
    auto dressing = screens ? screens->CurrentDressingScreen() : Core::Ref<DressingScreen>();
    return dressing && dressing->CanShowSelection();
}

}  // namespace Quorlin::Game
