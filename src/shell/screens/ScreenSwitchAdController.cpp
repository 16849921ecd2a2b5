/*
 * Decides whether a curtain shows an advert and reports back once the curtain may go on.
 * SetSwitchType names the reason for the coming switch, TryShowAd uses it up, and OnShowResult and
 * EndShow finish a show that was started. When no advert can be shown, the callback runs at once,
 * so the switch is not held up.
 */
#include "shell/screens/ScreenSwitchAdController.h"

#include <stdexcept>

#include "framework/online/InternetChecker.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/Player.h"

namespace Quorlin::Game {

namespace {
/// The controller of the loading run; it lives until its Dispose.
Core::Shared<ScreenSwitchAdController>& CurrentScreenSwitchAdController() {
    static Core::Shared<ScreenSwitchAdController> instance;
    return instance;
}
}  // namespace

Core::Shared<ScreenSwitchAdController> ScreenSwitchAdController::Create() {
    auto controller = Core::MakeShared<ScreenSwitchAdController>();
    // The static shares ownership, so the controller stays alive even if the caller drops the
    // returned reference.
    CurrentScreenSwitchAdController() = controller;
    return controller;
}

Core::Ref<ScreenSwitchAdController> ScreenSwitchAdController::Instance() { return CurrentScreenSwitchAdController(); }

EAdsPlace ScreenSwitchAdController::GetAdsPlaceBySwitchType(SwitchType type) {
    switch (type) {
        case SwitchType::Start:
            return EAdsPlace::Curtains_interstitial_start;
        case SwitchType::Restart:
            return EAdsPlace::Curtains_interstitial_restart;
        case SwitchType::Win:
            return EAdsPlace::Curtains_interstitial_win;
        case SwitchType::Lose:
            return EAdsPlace::Curtains_interstitial_lose;
        case SwitchType::Banner:
            return EAdsPlace::MainBanner;
        default:
            // Plain transitions land here. NoAd would too, but TryShowAd returns before asking for
            // a place.
            return EAdsPlace::Curtains_interstitial;
    }
}

std::string ScreenSwitchAdController::GetAdsLogPlaceBySwitchType(SwitchType type) {
    switch (type) {
        case SwitchType::Start:
            return "start_curtains";
        case SwitchType::Restart:
            return "restart_curtains";
        case SwitchType::Win:
            return "win_curtains";
        case SwitchType::Lose:
            return "lose_curtains";
        case SwitchType::Banner:
            return "main_banner";
        default:
            return "transition_curtains";
    }
}

void ScreenSwitchAdController::TryShowAd(Core::Callback<void()> onDone) {
    const SwitchType type = _currentSwitchType;
    // The type is good for one curtain: after a Win, the next curtain is a Transition unless set
    // again. It is reset even when a check below throws.
    _currentSwitchType = SwitchType::Transition;
    if (_isDisposed) throw std::logic_error("controller is disposed!");
    if (_showInProgress) throw std::logic_error("ad show already in progress!");
    if (type == SwitchType::NoAd) {
        onDone();
        return;
    }
    const EAdsPlace place = GetAdsPlaceBySwitchType(type);
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    // No connection, no advert controller or a refusal for this place all end the same way: the
    // curtain goes on without an advert.
    if (!Core::InternetChecker::IsConnectionAvailable() || !ads || !ads->CanShowAdsNow(place, true)) {
        onDone();
        return;
    }
    _currentOnShowDoneHandler = std::move(onDone);
    // The handler and this flag are set before ShowAd because OnShowResult ignores results while
    // no show is in progress, which would lose one delivered during the call.
    _showInProgress = true;
    ads->ShowAd(place, nullptr, Core::Callback<void(ShowAdResult)>(this, &ScreenSwitchAdController::OnShowResult),
                GetAdsLogPlaceBySwitchType(type));
}

void ScreenSwitchAdController::OnShowResult(ShowAdResult result) {
    if (_isDisposed || !_showInProgress) return;
    // Intermediate results leave the show running; just the final one releases the curtain.
    if (result.IsFinal()) EndShow();
}

void ScreenSwitchAdController::EndShow() {
    // The handler is moved out and the state cleared before it is called, so it may start another
    // show without hitting the "already in progress" check.
    auto handler = std::move(_currentOnShowDoneHandler);
    _currentOnShowDoneHandler.Reset();
    _showInProgress = false;
    handler();
}

// Drops a waiting handler without calling it, and results that arrive afterwards are ignored.
void ScreenSwitchAdController::Dispose() {
    _showInProgress = false;
    _currentOnShowDoneHandler.Reset();
    _isDisposed = true;
    // Kept last because releasing the static's reference may destroy this object. A newer
    // controller in the slot is left alone.
    if (CurrentScreenSwitchAdController().Get() == this) CurrentScreenSwitchAdController().Reset();
}

}  // namespace Quorlin::Game
