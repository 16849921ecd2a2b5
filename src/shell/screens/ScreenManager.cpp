/*
 * Runs the screen manager's common part: the process-wide instance, the screen factory, the start,
 * the curtains and the soft restart. PerformStart opens the loading screen, PreSwitchToStartScreen
 * readies the next one behind it, and SwitchOutFromLoadingScreen then completes that switch. The
 * curtain methods wrap a switch in a fixed series of steps, and OnCurrentScreenChanged refreshes
 * the cached screens that the level and main-screen code rely on for the way back.
 */
#include "shell/screens/ScreenManager.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/SerialProcess.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/assets/downloads/AssetsManager.h"
#include "player/SyncManager.h"
#include "shell/hud/GameUIController.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "ui/overlays/ScreenSwitchOverlay.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

namespace {
// A function-local static is set up on first use, so the constructor can register from any point
// of start-up. The pointer does not own the manager.
ScreenManager*& CurrentScreenManager() {
    static ScreenManager* instance = nullptr;
    return instance;
}
}  // namespace

Core::Ref<ScreenManager> ScreenManager::Instance() {
    return CurrentScreenManager() ? Core::Ref<ScreenManager>(CurrentScreenManager()) : Core::Ref<ScreenManager>();
}

// The manager built last becomes the instance, replacing an earlier one.
ScreenManager::ScreenManager() { CurrentScreenManager() = this; }

ScreenManager::~ScreenManager() {
    // Only the registered manager clears the slot; an older one destroyed after its successor was
    // built leaves the successor in place.
    if (CurrentScreenManager() == this) CurrentScreenManager() = nullptr;
}

void ScreenManager::SetScreenFactory(Core::Shared<ScreenFactory> factory) { _factory = std::move(factory); }

ScreenFactory& ScreenManager::Factory() {
    // The game's own factory is made only when none was set by the first use, so a test has to
    // call SetScreenFactory before anything asks for a screen.
    if (!_factory) _factory = Core::MakeShared<ScreenFactory>();
    return *_factory;
}

void ScreenManager::CheckCanSwitch() const {
    if (State() != StateType::Standby)
        throw std::logic_error(Core::Format("invalid state! current is '{0}' while '{1}' expected!",
                                            Core::EnumName(State()), Core::EnumName(StateType::Standby)));
}

Core::Shared<BaseScreen> ScreenManager::CreateScreen(std::string_view name) { return Factory().CreateScreen(name); }

void ScreenManager::PerformStart() {
    SwitchToScreen(ScreenNames::LOADING, false, Factory().LoadingParams(false, false), nullptr);
}

// The screen name picks the parameters: the location and the dressing rooms get the character
// without quest or callbacks, and other names go on with null parameters.
void ScreenManager::PreSwitchToStartScreen(std::string_view screenName, int targetNpcId,
                                           Core::Callback<void()> onDone) {
    Core::Shared<BaseScreenParamsForLoad> params;
    if (screenName == ScreenNames::LOCATION)
        params = Factory().LocationParams(targetNpcId, false, nullptr, nullptr);
    else if (ScreenNames::IsDressing(screenName))
        params = Factory().DressingParams(targetNpcId, nullptr, nullptr, nullptr);
    PreSwitchToScreen(screenName, std::move(params), std::move(onDone));
}

void ScreenManager::SwitchOutFromLoadingScreen(std::string_view preSwitchedScreenName) {
    if (preSwitchedScreenName.empty()) throw std::logic_error("start screen is unknown!");
    // A soft restart can bring the loading screen back, so this flag keeps the start event to one
    // per manager.
    if (!_switchedOutFromLoadingScreenAtLeastOnce) {
        _switchedOutFromLoadingScreenAtLeastOnce = true;
        GameAnalyticsController::LogEvent(
            EnterLocationMeta("start_screen", "ENTER_LOCATION", EBroadcastChannel::Default));
    }
    if (auto sync = SyncManager::Instance()) sync->Activate();
    auto assets = AssetsManager::Instance();
    // Downloads resume only with a connection and something left to fetch: 40 of 50 updated goes
    // on, 50 of 50 skips it.
    if (assets && Core::InternetChecker::IsConnectionAvailable() && assets->UpdatedCount() < assets->TotalCount()) {
        assets->DownloadIsPaused = false;
        assets->UpdateAssets();
    }
    // PerformShowCurtains reads this flag, so it must be off before the switch begins; the
    // callback below turns it on for later curtains.
    _switchOverlayLoadingMarkEnabled = false;
    // TryShowAd uses up the type at the next curtain, so leaving the loading screen shows no
    // advert and later switches are unaffected.
    if (auto ads = ScreenSwitchAdController::Instance()) ads->SetSwitchType(ScreenSwitchAdController::SwitchType::NoAd);
    PostSwitchToScreen(preSwitchedScreenName, true,
                       Core::Callback<void()>(this, [this] { _switchOverlayLoadingMarkEnabled = true; }));
}

// Queues three steps: input off, overlay up, then the advert over the covered screen. A step whose
// controller is absent calls done at once, because the series waits for that call before it goes
// on to onDone.
void ScreenManager::PerformShowCurtains(Core::Callback<void()> onDone) {
    auto overlay = ScreenSwitchOverlay::Instance();
    auto ads = ScreenSwitchAdController::Instance();
    // Copied now, so a change of the flag while the series runs does not alter this curtain.
    const bool mark = _switchOverlayLoadingMarkEnabled;
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddSyncAction(Core::Callback<void()>(this, [] {
        if (auto hud = GameUIController::Instance()) hud->DisableEventSystem();
    }));
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [overlay, mark](Core::ProcessDone done) {
        if (overlay)
            overlay->Show(mark, std::move(done));
        else
            done();
    }));
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [ads](Core::ProcessDone done) {
        if (ads)
            ads->TryShowAd(std::move(done));
        else
            done();
    }));
    process->Execute(std::move(onDone));
}

// Undoes the curtains in reverse: input comes back only after the overlay has gone, so no touch
// reaches a screen still covered.
void ScreenManager::PerformHideCurtains(Core::Callback<void()> onDone) {
    auto overlay = ScreenSwitchOverlay::Instance();
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [overlay](Core::ProcessDone done) {
        if (overlay)
            overlay->Hide(std::move(done));
        else
            done();
    }));
    process->AddSyncAction(Core::Callback<void()>(this, [] {
        if (auto hud = GameUIController::Instance()) hud->EnableEventSystem();
    }));
    process->Execute(std::move(onDone));
}

void ScreenManager::OnCurrentScreenChanged() {
    auto current = CurrentScreen();
    // A level leaves the remembered screen alone: going from Location to Match3 keeps Location,
    // which SwitchOutFromMatch3Screen returns to. Having no current screen clears it.
    if (!current || current->Name() != ScreenNames::MATCH3) _lastNonMatch3Screen = current;
    // The factory does the casts, so this file needs no knowledge of the concrete screen classes.
    _currentDressingScreen = Factory().AsDressingScreen(current);
    _currentLocationScreen = Factory().AsLocationScreen(current);
}

Core::Ref<BaseScreen> ScreenManager::ScreenForLog() const {
    auto current = CurrentScreen();
    if (current && current->Name() == ScreenNames::MATCH3) return _lastNonMatch3Screen;
    return current;
}

void ScreenManager::DoSoftRestart(bool needReloadLibrary, bool doNothingIfWrongState) {
    auto current = CurrentScreen();
    // While loading is on screen there is nothing to switch to, so its work is restarted in place
    // and the wrong-state choice is handed on to it.
    if (current && current->Name() == ScreenNames::LOADING) {
        Factory().RestartLoadingWork(needReloadLibrary, doNothingIfWrongState);
        return;
    }
    // Any other screen must be working before it can be left; otherwise the call is ignored or
    // throws, as doNothingIfWrongState says.
    if (current && current->IsWorking()) {
        SwitchToScreen(ScreenNames::LOADING, false, Factory().LoadingParams(true, needReloadLibrary), nullptr);
        return;
    }
    if (!doNothingIfWrongState) throw std::logic_error("screen switch not allowed!");
}

}  // namespace Quorlin::Game
