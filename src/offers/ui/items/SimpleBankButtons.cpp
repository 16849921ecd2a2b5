/*
 * Runs the buy and watch buttons of a bank item, with at most one of them listening. `Setup`
 * stores the buttons and handlers, and `Wire` then picks the button for the item's kind. A watch
 * tap takes the listeners off and starts the advert, whose end arrives in `OnAdvertEnded`: there
 * the button is wired again, the reward is handed on, or nothing happens.
 */
#include "offers/ui/items/SimpleBankButtons.h"

#include <utility>

#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

void SimpleBankButtons::Setup(Core::Ref<SimpleTextButton> buyButton, Core::Ref<SimpleTextButton> watchButton,
                              Core::Callback<void()> onBuy, WatchedHandler onWatched) {
    _buyButton = std::move(buyButton);
    _watchButton = std::move(watchButton);
    _onBuy = std::move(onBuy);
    _onWatched = std::move(onWatched);
}

void SimpleBankButtons::Unwire() {
    if (_buyButton) _buyButton->RemoveClickListener(this, &SimpleBankButtons::OnBuyButton);
    if (_watchButton) _watchButton->RemoveClickListener(this, &SimpleBankButtons::OnWatchButton);
    _advertWired = false;
}

void SimpleBankButtons::Wire(bool advert, bool logAvailable) {
    // Starting from no listeners lets `Wire` be called repeatedly, or for the other kind, without
    // a tap being heard twice.
    Unwire();
    if (!advert) {
        if (_buyButton) _buyButton->AddClickListener(this, &SimpleBankButtons::OnBuyButton);
        return;
    }
    if (_watchButton) _watchButton->AddClickListener(this, &SimpleBankButtons::OnWatchButton);
    _advertWired = true;
    // The reward is fetched anew at each advert wiring and kept for the log and the next tap.
    _advDrop = GameAdsController::GetDrops(EAdsPlace::Bank);
    if (logAvailable) LogAdsEvent(EAdType::Rewarded, EAdStatus::Available);
}

void SimpleBankButtons::LogAdsEvent(EAdType adType, EAdStatus status) const {
    GameAnalyticsController::LogAdsEvent(_advDrop ? &*_advDrop : nullptr, EAdsPlace::Bank, adType, status);
}

void SimpleBankButtons::OnBuyButton(Core::Ref<BaseButton>) {
    if (_onBuy) _onBuy();
}

void SimpleBankButtons::OnWatchButton(Core::Ref<BaseButton>) {
    // No second tap while the advert runs; the end of the advert is heard even when the view has
    // gone, since a watched advert's reward is the player's.
    Unwire();
    // The callback carries its own copies of the reward and the handler, so a later `Wire` that
    // fetches another reward does not change what this advert pays. With no reward set it carries
    // an empty `Drops`.
    RewardedAdButton::TryShowRewardedAd(
        EAdsPlace::Bank, _advDrop,
        RewardedAdButton::OutcomeCallback::Unowned(
            [self = Core::Ref<SimpleBankButtons>(this), reward = _advDrop.value_or(Drops()), onWatched = _onWatched](
                RewardedAdButton::Outcome outcome) { OnAdvertEnded(self, outcome, reward, onWatched); }));
}

void SimpleBankButtons::OnAdvertEnded(const Core::Ref<SimpleBankButtons>& self, RewardedAdButton::Outcome outcome,
                                      const Drops& reward, const WatchedHandler& onWatched) {
    switch (outcome) {
        case RewardedAdButton::Outcome::Offline:
        case RewardedAdButton::Outcome::Refused:
            // The alert opens over the view, which takes a tap again as it was.
            if (self) self->Wire(true, false);
            return;
        case RewardedAdButton::Outcome::NotWatched:
            if (self) self->Wire(true);
            return;
        case RewardedAdButton::Outcome::Failed:
            return;
        case RewardedAdButton::Outcome::Watched:
            // The handler is called without looking at `self`, so the reward is passed on even
            // when the buttons have gone.
            if (onWatched) onWatched(reward);
            return;
    }
}

}  // namespace Quorlin::Game
