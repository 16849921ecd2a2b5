/*
 * Offers a rewarded advert after a finished level and reports back through one stored callback.
 * Load arms a showing: it unlocks the buttons, undoes what Hide changed, and stores the callback
 * and the drops. The close button answers at once. An advert button hides the overlay first and
 * then opens an alert window or starts the advert, so that answer comes later, from the window or
 * from the advert result. OnDone spends the callback, so several paths may reach it without
 * answering twice.
 */
#include "level/overlays/LevelDoneAdOverlay.h"

#include "framework/Debug.h"
#include "framework/log/Syslog.h"
#include "framework/online/InternetChecker.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelDoneAdOverlay);

using D = Core::DebugTweenShortcutExtensions;

namespace {

// The same place serves the drops, the analytics event, the availability check and the advert, so
// the reward offered belongs to the advert shown.
constexpr EAdsPlace kPlace = EAdsPlace::Victory_window;

// Empty when there is no player; OnWatchAdvClick handles that like an advert that can't be shown.
Ref<GameAdsController> Ads() {
    auto player = Player::Instance();
    return player ? player->Ads() : Ref<GameAdsController>();
}

}  // namespace

void LevelDoneAdOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _description, _watchAdvButton, _watchAdvButtonBox, _watchAdvButtonCanvas, _closeButton);
}

// Hide deactivates the description and fades the button canvas to 0, so a new showing has to
// reactivate the one and set the other back to 1. An alert subscription left from an earlier
// showing goes before the new callback is stored; otherwise closing that alert could answer for
// this showing.
void LevelDoneAdOverlay::Load(Core::Callback<void()> onDone) {
    if (_description) _description->GetNode().SetActive(true);
    AllowInteraction();
    SetText();
    RemoveAdListeners();
    if (_watchAdvButtonCanvas) _watchAdvButtonCanvas->SetAlpha(1);
    _onDone = std::move(onDone);
    // A place without configured drops gives an empty set here, so the address passed on below is
    // valid either way.
    _advDrop = GameAdsController::GetDrops(kPlace).value_or(Drops());
    GameAnalyticsController::LogAdsEvent(&_advDrop, kPlace, EAdType::Rewarded, EAdStatus::Available);
}

void LevelDoneAdOverlay::SetText() {
    auto locale = LocaleLibrary::Instance();
    if (!locale || !locale->Locale()) return;
    const auto& texts = locale->Locale()->overlays.levelDoneAd;
    if (_description) _description->SetText(texts.description);
    if (_watchAdvButton) _watchAdvButton->SetText(texts.buttonAd);
}

void LevelDoneAdOverlay::AllowInteraction() {
    for (const auto& button :
         {Core::Ref<BaseButton>(_watchAdvButton), Core::Ref<BaseButton>(_watchAdvButtonBox), _closeButton})
        if (button) button->Unlock();
}

void LevelDoneAdOverlay::DisallowInteraction() {
    for (const auto& button :
         {Core::Ref<BaseButton>(_watchAdvButton), Core::Ref<BaseButton>(_watchAdvButtonBox), _closeButton})
        if (button) button->Lock();
}

void LevelDoneAdOverlay::AddAdListeners() {
    // Dropping first keeps at most one subscription. The event belongs to the controller class,
    // not to one showing, so it has to be released once the answer is known.
    RemoveAdListeners();
    GameAdsController::OnClosedAlertWindow.Add(this, &LevelDoneAdOverlay::OnAdAlertWindowClosed);
    _alertSubscribed = true;
}

void LevelDoneAdOverlay::RemoveAdListeners() {
    if (_alertSubscribed)
        GameAdsController::OnClosedAlertWindow.Remove(this, &LevelDoneAdOverlay::OnAdAlertWindowClosed);
    _alertSubscribed = false;
}

void LevelDoneAdOverlay::AttachListeners() {
    // Detaching first keeps repeated calls from registering a handler twice.
    DetachListeners();
    if (_watchAdvButton) _watchAdvButton->AddClickListener(this, &LevelDoneAdOverlay::OnWatchAdvClick);
    if (_watchAdvButtonBox) _watchAdvButtonBox->AddClickListener(this, &LevelDoneAdOverlay::OnWatchAdvClick);
    if (_closeButton) _closeButton->AddClickListener(this, &LevelDoneAdOverlay::OnCloseButtonClick);
}

void LevelDoneAdOverlay::DetachListeners() {
    if (_watchAdvButton) _watchAdvButton->RemoveClickListener(this, &LevelDoneAdOverlay::OnWatchAdvClick);
    if (_watchAdvButtonBox) _watchAdvButtonBox->RemoveClickListener(this, &LevelDoneAdOverlay::OnWatchAdvClick);
    if (_closeButton) _closeButton->RemoveClickListener(this, &LevelDoneAdOverlay::OnCloseButtonClick);
}

void LevelDoneAdOverlay::Hide() {
    // A fade still running is killed before its handle is overwritten, since the handle is the
    // only means here to stop it.
    _fade.Kill();
    if (_watchAdvButtonCanvas)
        _fade = D::DOFadeDbg(_watchAdvButtonCanvas, "LevelDoneAdOverlay::Hide", 0.0f, ButtonFadeSeconds);
    if (_description) _description->GetNode().SetActive(false);
    Overlay::Hide();
}

void LevelDoneAdOverlay::PerformHide() { _fade.Kill(); }

void LevelDoneAdOverlay::HandleEscapeClick() {
    // A locked close button is not there to press: the overlay is already on its way out.
    if (_closeButton && _closeButton->GetNode().ActiveInHierarchy() && _closeButton->Enabled() &&
        !_closeButton->IsLocked())
        OnCloseButtonClick(_closeButton);
}

void LevelDoneAdOverlay::OnCloseButtonClick(Core::Ref<BaseButton> /*button*/) {
    // Locking and detaching come before Hide so that a tap during the 0.2 second fade can't start
    // a second action.
    DisallowInteraction();
    DetachListeners();
    Hide();
    OnDone();
}

// No branch calls OnDone directly: without a connection or an available advert, the alert window's
// callback does it, and otherwise the advert result or the closing of the advert alert does.
void LevelDoneAdOverlay::OnWatchAdvClick(Core::Ref<BaseButton> /*button*/) {
    DisallowInteraction();
    DetachListeners();
    Hide();
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow(Core::Callback<void()>(this,
                                                                          [this] {
                                                                              Core::Debug::LogWarning(
                                                                                  "LevelDoneAdOverlay: OnWatchAdvClick "
                                                                                  "no internet");
                                                                              OnDone();
                                                                          }),
                                                   true);
        return;
    }
    auto ads = Ads();
    if (!ads || !ads->CanShowAdsNow(kPlace)) {
        GameWindowManager::OpenNoAdsWindow(
            kPlace, std::string(), true, Core::Callback<void()>(this, [this] {
                Core::Debug::LogWarning("LevelDoneAdOverlay: OnWatchAdvClick can't show ad");
                OnDone();
            }));
        return;
    }
    // Subscribed before ShowAd, so an alert closed while the call is still running is already
    // heard.
    AddAdListeners();
    ads->ShowAd(kPlace, &_advDrop, GameAdsController::ShowAdCallback(this, &LevelDoneAdOverlay::OnCompletedShowAd));
}

void LevelDoneAdOverlay::OnCompletedShowAd(ShowAdResult result) {
    switch (result.Status) {
        case EAdStatus::Watched:
            // The reward is the policy's to record; this path does not answer the caller.
            RemoveAdListeners();
            DisallowInteraction();
            DetachListeners();
            Hide();
            return;
        case EAdStatus::Skipped:
            // The overlay was hidden by the click that started the advert, so only the answer
            // remains to be given.
            RemoveAdListeners();
            OnDone();
            return;
        // Other statuses keep the alert subscription and the callback, so OnAdAlertWindowClosed
        // can still answer.
        default:
            return;
    }
}

void LevelDoneAdOverlay::OnAdAlertWindowClosed() {
    RemoveAdListeners();
    OnDone();
}

void LevelDoneAdOverlay::OnDone() {
    // The member is emptied before the call: a second OnDone finds nothing to run, and a callback
    // that calls Load again keeps the new callback it stores.
    if (auto onDone = std::exchange(_onDone, {})) onDone();
}

void LevelDoneAdOverlay::OnRewardGot() {
    Core::Syslog::LogInfo("LevelDoneAdOverlay. OnRewardGot");
    OnDone();
}

void LevelDoneAdOverlay::OnDestroy() {
    _fade.Kill();
    RemoveAdListeners();
    Overlay::OnDestroy();
}

}  // namespace Quorlin::Game
