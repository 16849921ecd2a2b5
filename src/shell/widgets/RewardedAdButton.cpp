/*
 * Runs a rewarded advert and reduces its course to one outcome. A click locks the button and
 * enters the static TryShowRewardedAd, which checks the connection, then the advert policy, then
 * starts the show; the answer returns through OnOutcome, which unlocks the button and informs the
 * feature. Setup has to supply the place, drops and callback before a click, as they are read at
 * that moment.
 */
#include "shell/widgets/RewardedAdButton.h"

#include "framework/online/InternetChecker.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(RewardedAdButton);

void RewardedAdButton::Setup(EAdsPlace place, std::optional<Drops> adDrops, OutcomeCallback onOutcome,
                             std::optional<std::string> logPlaceOverride) {
    _place = place;
    _adDrops = std::move(adDrops);
    _onOutcome = std::move(onOutcome);
    _logPlaceOverride = std::move(logPlaceOverride);
}

void RewardedAdButton::TryShowRewardedAd(EAdsPlace place, const std::optional<Drops>& adDrops,
                                         OutcomeCallback onOutcome,
                                         const std::optional<std::string>& logPlaceOverride) {
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        onOutcome(Outcome::Offline);
        return;
    }
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Ref<GameAdsController>();
    if (!ads || !ads->CanShowAdsNow(place)) {
        GameWindowManager::OpenNoAdsWindow(place, logPlaceOverride.value_or(std::string()), false, {});
        onOutcome(Outcome::Refused);
        return;
    }
    ads->ShowAd(place, adDrops ? &*adDrops : nullptr,
                GameAdsController::ShowAdCallback::Unowned([onOutcome](ShowAdResult result) {
                    // Started is only news that the advert is up; one final result follows.
                    if (!result.IsFinal()) return;
                    // Watched and Failed keep their own outcome; another final status, such as a
                    // skipped advert, becomes NotWatched.
                    onOutcome(result.Status == EAdStatus::Watched  ? Outcome::Watched
                              : result.Status == EAdStatus::Failed ? Outcome::Failed
                                                                   : Outcome::NotWatched);
                }),
                logPlaceOverride);
}

void RewardedAdButton::PerformOnClick() {
    PlayClickSound();
    if (_showingAd) return;
    // The flag and the lock are set before the call because the offline and refused paths answer
    // inside it. Set afterwards, they would undo the reset in OnOutcome and leave the button
    // locked.
    _showingAd = true;
    Lock();
    TryShowRewardedAd(_place, _adDrops, OutcomeCallback(this, &RewardedAdButton::OnOutcome), _logPlaceOverride);
}

void RewardedAdButton::OnOutcome(Outcome outcome) {
    // The state is reset before the feature is told, so its handler finds the button ready for
    // another click.
    _showingAd = false;
    Unlock();
    if (_onOutcome) _onOutcome(outcome);
}

void RewardedAdButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _place);
}

}  // namespace Quorlin::Game
