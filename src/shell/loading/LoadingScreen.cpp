/*
 * Drives the loading screen from its display to the hand-over to the start screen. Beginning work
 * builds a serial process that creates a loading run, waits for it, starts the music, lets the bar
 * finish and then passes through the privacy, button and video steps. When the process completes,
 * the screen switches to the start screen name that the run reported. An asynchronous step has to
 * call its done callback on whichever path it takes, or the sequence stops there. A restart kills
 * the process and builds a new one, while the once-only flags stay as they are.
 */
#include "shell/loading/LoadingScreen.h"

#include <stdexcept>

#include "framework/app/AppContent.h"
#include "framework/audio/AppAudio.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/social/SocialLoginHelper.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "player/save/PlayerData.h"
#include "shell/hud/GameUIController.h"
#include "shell/loading/LoadingProcessor.h"
#include "shell/loading/LoadingScreenFrontUi.h"
#include "shell/loading/LoadingScreenFrontUiDynamicContentHelper.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

using Core::Callback;

namespace {

// A function-local static is built on first use, so the slot does not depend on the initialisation
// order of other files.
Core::Ref<LoadingScreen>& InstanceSlot() {
    static Core::Ref<LoadingScreen> instance;
    return instance;
}

// Gives an empty handle when there is no library, so callers must test it. In the steps below, a
// missing record means no privacy window, no auto-play and no intro video.
Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

}  // namespace

// Both layers are optional. Without a front layer Front() stays empty, and the work steps skip the
// UI calls or finish at once.
void LoadingScreenUi::Show() {
    auto* content = Core::AppContent::Instance();
    if (!content) return;
    const auto& refs = content->LoadingScreen;
    if (refs.BackLayer) {
        _back = Stage::Templates::Instantiate(refs.BackPrefab, refs.BackLayer);
        refs.BackLayer->SetActive(true);
    }
    if (refs.FrontLayer) {
        _front = Stage::Templates::Instantiate<LoadingScreenFrontUi>(refs.FrontPrefab, refs.FrontLayer);
        // A missing layer is accepted, but a layer whose template gives no front is an error: the
        // lines below would use an empty reference.
        if (!_front) throw std::runtime_error("the loading screen front " + refs.FrontPrefab + " did not load");
        refs.FrontLayer->SetActive(true);
        _front->Init();
    }
}

// May run twice, as when PerformDispose follows PerformEndDisplaying: both references are emptied,
// so the second call has nothing left to destroy.
void LoadingScreenUi::Remove() {
    if (_front) {
        // Dispose comes before the node is destroyed, because it still handles the content created
        // beneath that node.
        _front->Dispose();
        _front->GetNode().Destroy();
    }
    _front = {};
    auto* content = Core::AppContent::Instance();
    if (content && content->LoadingScreen.BackLayer) content->LoadingScreen.BackLayer->SetActive(false);
    if (_back) _back->Destroy();
    _back = {};
}

LoadingScreen::LoadingScreen() : BaseScreen(NAME) {}

LoadingScreen::~LoadingScreen() = default;

Core::Ref<LoadingScreen> LoadingScreen::Instance() { return InstanceSlot(); }

// Empty before PerformInit, while nothing is displayed and after disposal. Callers ask for it
// afresh at each use, since the front can go away between two steps.
Core::Ref<LoadingScreenFrontUi> LoadingScreen::Front() const {
    return _ui ? _ui->Front() : Core::Ref<LoadingScreenFrontUi>();
}

void LoadingScreen::PerformInit(Callback<void()> onDone) {
    InstanceSlot() = Core::Ref<LoadingScreen>(this);
    // Makes only the holder; the back and front are instantiated in PerformBeginDisplaying.
    _ui = Core::MakeShared<LoadingScreenUi>();
    onDone();
}

void LoadingScreen::PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Callback<void()> onDone) {
    auto loading = Core::SharedCast<LoadingScreenParamsForLoad>(params);
    // When the cast yields nothing, the run gets default-constructed options.
    _loadingOptions =
        loading ? AppLoadingOptions{loading->restartMode, loading->needReloadLibraryOnRestart} : AppLoadingOptions{};
    // OnWorkProcessComplete passes on whatever is stored here, so a name from an earlier load must
    // not survive.
    _startScreenName.clear();
    onDone();
}

void LoadingScreen::PerformBeginDisplaying() { _ui->Show(); }

void LoadingScreen::PerformBeginWork() { CreateAndExecuteWorkProcess(); }

void LoadingScreen::PerformEndWork() {}

void LoadingScreen::PerformEndDisplaying() {
    _ui->Remove();
    if (auto ui = GameUIController::Instance()) ui->SwitchToEmpty();
}

void LoadingScreen::PerformUnload() { _loadingOptions = {}; }

void LoadingScreen::PerformDispose() {
    // The work is stopped before the UI goes, because its steps call into the front.
    if (_workProcess) _workProcess->KillIfIncomplete();
    _workProcess.Reset();
    if (_ui) _ui->Remove();
    _ui.Reset();
    // The slot is cleared only if it still points here, so disposing an old screen cannot wipe the
    // entry of another one initialised since.
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
}

// Queues the steps in the order they run. Restarts are refused from here on, until the loading run
// allows them or the button step begins.
void LoadingScreen::CreateAndExecuteWorkProcess() {
    _workRestartAllowance = WorkRestartAllowanceType::NotAllowed;
    auto work = Core::MakeShared<Core::SerialProcess>(false, "");
    work->AddSyncAction(Callback<void()>(this, [this] {
        _loadingRun = LoadingProcessor::CreateLoadingProcess(
            _loadingOptions, Callback<void()>(this, &LoadingScreen::OnAssetsControllerReady),
            Callback<void()>(this, &LoadingScreen::OnPlayerIdReady),
            Callback<void(std::string)>(this, &LoadingScreen::OnStartScreenNameDefined),
            Callback<void(bool)>(this, &LoadingScreen::OnWorkRestartAllowanceDuringLoadingProcessChanged));
    }));
    // Tracking begins after the run is created but before it executes, so the bar can follow it
    // from its first step.
    work->AddSyncAction(Callback<void()>(this, [this] {
        if (auto front = Front()) front->StartLoadingProgressTracking(_loadingRun);
    }));
    // The run is fetched only when the sequence gets here. While this list is being built
    // _loadingRun does not hold the new run yet, so adding the handle directly would add the wrong
    // value.
    work->AddLazyItem(Core::LazyProcess::CreationMethod(this, [this] { return _loadingRun; }));
    work->AddSyncAction(Callback<void()>(this, [this] {
        if (auto front = Front()) front->StopLoadingProgressTracking();
        // Dropping the handle makes IsLoadingRunInProgress() false for the steps that follow.
        _loadingRun.Reset();
    }));
    work->AddSyncAction(Callback<void()>(this, [] {
        if (auto* content = Core::AppContent::Instance(); content && content->Audio) content->Audio->PlayMainBgm();
    }));
    work->AddAsyncAction(Callback<void(Core::ProcessDone)>(this, [this](Core::ProcessDone done) {
        if (auto front = Front())
            front->WaitTillProgressBarAnimationComplete(done);
        else
            done();
    }));
    work->AddSyncAction(Callback<void()>(this, [this] {
        if (auto front = Front()) front->HideProgressBar();
    }));
    work->AddAsyncAction(Callback<void(Core::ProcessDone)>(this, &LoadingScreen::CheckPrivacy));
    // Restarts are allowed while the buttons wait for the player, and the action queued after that
    // step forbids them again before the intro video.
    work->AddSyncAction(Callback<void()>(
        this, [this] { _workRestartAllowance = WorkRestartAllowanceType::AllowedDuringButtonsInteraction; }));
    work->AddAsyncAction(Callback<void(Core::ProcessDone)>(this, &LoadingScreen::TryPerformButtonsInteraction));
    work->AddSyncAction(
        Callback<void()>(this, [this] { _workRestartAllowance = WorkRestartAllowanceType::NotAllowed; }));
    work->AddAsyncAction(Callback<void(Core::ProcessDone)>(this, &LoadingScreen::TryShowIntroVideo));
    // Stored before Execute, because the steps may all finish at once. OnWorkProcessComplete would
    // then already have cleared the field, and a later assignment would bring the finished process
    // back and leave IsWorkInProgress() true.
    _workProcess = work;
    work->Execute(Callback<void()>(this, &LoadingScreen::OnWorkProcessComplete));
}

void LoadingScreen::OnWorkProcessComplete() {
    // Cleared before the switch, so IsWorkInProgress() is already false while the next screen
    // takes over.
    _workProcess.Reset();
    ScreenManager::Instance()->SwitchOutFromLoadingScreen(_startScreenName);
}

void LoadingScreen::OnAssetsControllerReady() {
    if (auto front = Front()) front->OnAssetsControllerReady();
}

void LoadingScreen::OnPlayerIdReady() {
    if (auto front = Front()) front->OnPlayerIdReady();
}

void LoadingScreen::OnStartScreenNameDefined(std::string name) { _startScreenName = std::move(name); }

// Turns the run's yes or no into the loading-phase value, which stays distinct from the allowance
// given during the button step.
void LoadingScreen::OnWorkRestartAllowanceDuringLoadingProcessChanged(bool allowed) {
    _workRestartAllowance =
        allowed ? WorkRestartAllowanceType::AllowedDuringLoadingProcess : WorkRestartAllowanceType::NotAllowed;
}

// For example, a first check with the switch on, auto-play off and no acceptance gives true; a
// null control, or accepted set to true, gives false.
bool LoadingScreen::PrivacyCheckWanted(bool checkedBefore, const ControlClient* control, bool accepted) {
    return !checkedBefore && control && !control->autoPlayOnComplete && control->privacyPolicyEnabled && !accepted;
}

void LoadingScreen::CheckPrivacy(Callback<void()> onDone) {
    auto control = Control();
    auto player = Player::Instance();
    // A missing player or missing save data counts as not accepted, so the window is still wanted.
    const bool accepted = player && player->GetData() && player->GetData()->privacyAccept;
    if (!PrivacyCheckWanted(_privacyCheckPassedAtLeastOnce, control.Get(), accepted)) {
        onDone();
        return;
    }
    // Set only when the check is wanted, so a pass skipped because of auto-play or the switch is
    // judged afresh next time.
    _privacyCheckPassedAtLeastOnce = true;
    // Accepting is the only way out; the loading goes on once the window has closed.
    if (!GameWindowManager::OpenPrivacyPolicyWindow(false, onDone, {}, true)) onDone();
}

void LoadingScreen::TryPerformButtonsInteraction(Callback<void()> onDone) {
    auto control = Control();
    if (_buttonsInteractionPassedAtLeastOnce || (control && control->autoPlayOnComplete)) {
        onDone();
        return;
    }
    // Set before the click arrives, so a restart made while the buttons are up goes past this step
    // in the new work. Auto-play returns earlier and leaves the flag unset.
    _buttonsInteractionPassedAtLeastOnce = true;
    const bool enableSocial = SocialLoginHelper::Available() && !SocialLoginHelper::IsLoggedIn();
    // Held in a member, not in the click handler, so that RestartWork can drop it together with
    // the killed process.
    _buttonsDone = std::move(onDone);
    auto front = Front();
    if (!front) {
        auto done = std::move(_buttonsDone);
        done();
        return;
    }
    front->ActivateButtons(enableSocial,
                           Callback<void()>(this,
                                            [this] {
                                                GameAnalyticsController::LogEvent(ClickStartMetaData(
                                                    GameEventName::ClickStartMeta, EBroadcastChannel::Default));
                                                if (auto shown = Front()) shown->DeactivateButtons();
                                                // Moved to a local and cleared first, because done
                                                // advances the process and may run the following
                                                // steps before it returns.
                                                auto done = std::move(_buttonsDone);
                                                _buttonsDone.Reset();
                                                done();
                                            }),
                           Callback<void()>(this, &LoadingScreen::OnSocialLoginBtnClick));
}

// Hides the buttons while the login is under way. They come back whatever its result, since the
// callback ignores the flag it receives.
void LoadingScreen::OnSocialLoginBtnClick() {
    if (auto front = Front()) front->AddButtonsHideCause();
    SocialLoginHelper::Login(Callback<void(bool)>(this, [this](bool) {
        // The login may end after the front was restarted or removed, so both are checked again;
        // RemoveButtonsHideCause throws when the buttons are not active.
        auto front = Front();
        if (front && front->DynamicContent() && front->DynamicContent()->ButtonsActivated())
            front->RemoveButtonsHideCause();
    }));
}

void LoadingScreen::TryShowIntroVideo(Callback<void()> onDone) {
    if (_introVideoPassedAtLeastOnce) {
        onDone();
        return;
    }
    // Unlike the privacy flag, this is set even if the conditions below rule the video out, so
    // they are weighed once per screen object.
    _introVideoPassedAtLeastOnce = true;
    auto control = Control();
    auto player = Player::Instance();
    const bool watched = player && player->GetData() && player->GetData()->isStarterVideoWatched;
    // One completed quest is enough to skip the video, even if the save does not mark it as
    // watched.
    const bool completedAQuest = player && player->Quests() && player->Quests()->CompletedQuestsCount() > 0;
    auto front = Front();
    if (control && control->starterVideoEnabled && !watched && !completedAQuest && front) {
        front->ShowIntroVideo(std::move(onDone));
        return;
    }
    onDone();
}

// Throws when a restart is not allowed, unless doNothingIfWrongState asks for a silent return.
// Otherwise the current work is replaced in place, without leaving the screen.
void LoadingScreen::RestartWork(bool needReloadLibrary, bool doNothingIfWrongState) {
    if (_workRestartAllowance == WorkRestartAllowanceType::NotAllowed) {
        if (doNothingIfWrongState) return;
        throw std::logic_error("work restart is not allowed!");
    }
    // The old content must go before new work starts: the next run's assets callback creates it
    // again, and CreateContent throws while content exists.
    if (auto front = Front()) front->Restart();
    // The run may be in the middle of the step that asked for this restart: it is killed here
    // and its remaining callbacks find it aborted.
    auto previous = std::move(_workProcess);
    // Emptied before the kill, so code that the kill may reach finds no work in progress.
    _workProcess.Reset();
    if (previous) previous->KillIfIncomplete();
    _loadingRun.Reset();
    // This callback belongs to the killed process and must not be used to advance the new one.
    _buttonsDone.Reset();
    // Even a first start becomes a restart here, and stays one until PerformLoad or PerformUnload
    // replaces the options.
    _loadingOptions.restartMode = true;
    _loadingOptions.needReloadLibraryOnRestart = needReloadLibrary;
    CreateAndExecuteWorkProcess();
}

void LoadingScreen::StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider) {
    if (auto front = Front()) front->StartSpecialProgressTracking(std::move(provider));
}

void LoadingScreen::StopSpecialProgressTracking() {
    if (auto front = Front()) front->StopSpecialProgressTracking();
}

// Without a front there is no animation to wait for, so onDone is called at once and the caller is
// not left hanging.
void LoadingScreen::WaitTillProgressBarAnimationComplete(Callback<void()> onDone) {
    if (auto front = Front())
        front->WaitTillProgressBarAnimationComplete(std::move(onDone));
    else
        onDone();
}

}  // namespace Quorlin::Game
