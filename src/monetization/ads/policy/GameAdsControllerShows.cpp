/*
 * Decides whether an advert may be shown now and carries one show from request to final result.
 * ShowAd does not repeat the checks of CanShowAdsNow, so callers ask first. Each request gets a
 * shared Show record that the result and payment callbacks hold, which keeps its data alive until
 * they are done. Results from the network, from the developer modes and from a missing network all
 * pass through OnShowResult, which informs the caller, corrects the day's count and logs.
 */
#include "base/Enum.h"
#include "framework/Juggler.h"
#include "library/records/prompts/AdvTargetingLibItem.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/rewards/Drops.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/policy/AdPolicyPorts.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/save/prompts/AdsData.h"

namespace Quorlin::Game {

// Holds its own copies of the reward and the place name, because the results arrive after ShowAd
// has returned and the caller's pointer may no longer be valid.
struct GameAdsController::Show {
    EAdsPlace place = EAdsPlace::None;
    EAdType adType = EAdType::None;
    std::optional<Drops> adDrops;
    std::optional<std::string> logPlaceOverride;
    ShowAdCallback onCompletedShowAd;
    /// The show was counted for the day; a Failed or Skipped end gives it back.
    bool counted = false;
    /// A final result arrived; anything after it belongs to no show.
    bool finished = false;

    std::string PlaceName() const { return std::string(Core::EnumName(place)); }
    std::string LogPlace() const { return logPlaceOverride ? *logPlaceOverride : PlaceName(); }
};

bool GameAdsController::CanShowAdsEver(EAdsPlace place, bool /*log*/) const {
    return AdsEnabled() && GetLibItem(place);
}

bool GameAdsController::CanShowAdsNow(EAdsPlace place, bool log) const {
    if (!CanShowAdsEver(place, log)) return false;
    // These two modes need no network, so only the daily limit applies; loading and cooldown are
    // ignored. NoAds takes the normal path and is refused in IsAdLoaded.
    if (SwitcherState == AdsSwitcherStateType::SkipAds || SwitcherState == AdsSwitcherStateType::AlwaysSuccess)
        return !IsMaxShowsReached(place);
    if (!_adsController->IsAdsInitialized()) return false;
    const auto item = GetLibItem(place);
    // A limit of 0 switches the place off before the network is asked about a loaded advert.
    if (!item || item->maxViewCount == 0) return false;
    if (!IsAdLoaded(place, log)) return false;
    if (GetShowsCount(place) >= item->maxViewCount) return false;
    return IsCooldownPassed(place);
}

bool GameAdsController::IsAdLoaded(EAdsPlace place, bool /*log*/) const {
    if (SwitcherState == AdsSwitcherStateType::NoAds) return false;
    return _adsController->IsAdLoaded(GetAdTypeByPlace(place));
}

void GameAdsController::ShowAd(EAdsPlace place, const Drops* adDrops, ShowAdCallback onCompletedShowAd,
                               std::optional<std::string> logPlaceOverride) {
    auto show = MakeShared<Show>();
    show->place = place;
    show->adType = GetAdTypeByPlace(place);
    if (adDrops) show->adDrops = *adDrops;
    show->logPlaceOverride = std::move(logPlaceOverride);
    show->onCompletedShowAd = std::move(onCompletedShowAd);

    const bool developerMode =
        SwitcherState == AdsSwitcherStateType::SkipAds || SwitcherState == AdsSwitcherStateType::AlwaysSuccess;
    // The developer modes are tested first, so _adsController is not touched in them. Without a
    // network nothing is counted, and the later Failed result has nothing to give back.
    if (developerMode || _adsController->ApiExist()) {
        // The show is counted before the advert opens, so a second tap cannot pass the limit.
        SetLastShowTimestamp(place);
        AddShowCount(place, 1);
        show->counted = true;
    }
    if (developerMode) {
        const bool skip = SwitcherState == AdsSwitcherStateType::SkipAds;
        DeliverLater(show, skip ? EAdStatus::Skipped : EAdStatus::Watched);
        return;
    }
    if (!_adsController->ApiExist()) {
        // No network to ask: the caller still hears that the show ended.
        DeliverLater(show, EAdStatus::Failed);
        return;
    }
    // The network gets the enum name even when an override is set; the override only changes what
    // analytics sees.
    _adsController->ShowAd(
        show->PlaceName(), show->adType,
        Game::AdsController::ShowAdCallback(this, [this, show](ShowAdResult result) { OnShowResult(show, result); }),
        Game::AdsController::PaidAdCallback(this,
                                            [this, show](const PaidAdResult& paid) { OnPaidResult(show, paid); }));
}

// Waiting lets ShowAd return before the caller's callback runs, so both paths without a network
// behave like a real, later result.
void GameAdsController::DeliverLater(const Shared<Show>& show, EAdStatus status) {
    const ShowAdResult result{show->adType, status};
    Core::Juggler::InvokeAfterWaitFrame(
        Core::Callback<void()>(this, [this, show, result] { OnShowResult(show, result); }), 0);
}

void GameAdsController::OnShowResult(const Shared<Show>& show, ShowAdResult result) {
    if (show->finished) return;
    const bool given = result.Status == EAdStatus::Failed || result.Status == EAdStatus::Skipped;
    // Set before the callback, so a further result raised from inside it is dropped. A result that
    // is not final leaves the show open for the next one.
    if (result.IsFinal()) show->finished = true;
    show->onCompletedShowAd(result);
    // Runs after the callback, which therefore still sees the show counted. With 2 shows so far,
    // ShowAd makes it 3 and a Failed result brings it back to 2. The time stamp of the show is not
    // taken back.
    if (given && show->counted) AddShowCount(show->place, -1);
    DispatchInternalDataChanged();
    GameAnalyticsController::LogAdsEvent(show->adDrops ? &*show->adDrops : nullptr, show->LogPlace(), show->adType,
                                         result.Status);
    // Only a failed rewarded advert opens the window; a skipped one, or a failed interstitial or
    // banner, ends quietly.
    if (result.Status == EAdStatus::Failed && show->adType == EAdType::Rewarded)
        OpenNoAdsWindow(show->place, show->logPlaceOverride);
}

// Does not look at `finished`, so a payment reported after the final result is still logged.
void GameAdsController::OnPaidResult(const Shared<Show>& show, const PaidAdResult& paid) {
    const auto source = Core::ParseEnum<EAdsPlace>(paid.Source);
    // The override belongs to this show's place, so it is used only when the payment's source
    // parses to that same place; otherwise the place's own name is logged.
    const bool samePlace = source && *source == show->place;
    const std::string place = samePlace && show->logPlaceOverride ? *show->logPlaceOverride : show->PlaceName();
    GameAnalyticsController::LogAdsPaidEvent(paid.Status, show->adDrops ? &*show->adDrops : nullptr, place, paid.AdType,
                                             paid.AdRevenue);
}

void GameAdsController::OpenNoAdsWindow(EAdsPlace place, const std::optional<std::string>& logPlaceOverride) {
    // The waiting features (daily bonus, offer windows, level-done overlay) go on once it closes,
    // also when this controller was disposed meanwhile.
    auto onClosed = Core::Callback<void()>::Unowned([] { OnClosedAlertWindow.Raise(); });
    if (auto port = AdPolicyPorts::NoAdsWindow) {
        port->OpenNoAdsWindow(place, logPlaceOverride, std::move(onClosed));
        return;
    }
    // Without a window the event is raised at once, so features waiting for it are not left
    // hanging.
    onClosed();
}

// The banner is addressed by the same enum name that ShowAd passes to the network.
void GameAdsController::HideBanner(EAdsPlace place) { _adsController->HideBanner(std::string(Core::EnumName(place))); }

}  // namespace Quorlin::Game
