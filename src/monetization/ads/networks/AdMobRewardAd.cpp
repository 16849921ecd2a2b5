/*
 * Settles whether a rewarded show was watched or skipped, whichever of reward and close the SDK
 * sends first. A close after the reward finishes at once; a close before it starts a short wait,
 * during which OnRewarded can still set the flag that FinishClose reads. Opening resets that flag,
 * so a reward from an earlier show does not count.
 */
#include "monetization/ads/networks/AdMobRewardAd.h"

#include "monetization/ads/AdService.h"

namespace Quorlin::Game {

AdMobRewardAd::AdMobRewardAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : AdMobFullScreenAd(std::move(adApi), EAdType::Rewarded, std::move(adService), Device::AdFormat::Rewarded) {}

void AdMobRewardAd::PerformClear() {
    StopWaiting();
    AdMobFullScreenAd::PerformClear();
}

void AdMobRewardAd::OnOpened() {
    _isUserRewardExists = false;
    AdMobFullScreenAd::OnOpened();
}

void AdMobRewardAd::OnRewarded() {
    ShowAdResult.Status = EAdStatus::Watched;
    _isUserRewardExists = true;
    LogInfo(Line("OnUserEarnedReward"));
}

void AdMobRewardAd::OnClosed() {
    if (_isUserRewardExists) {
        FinishClose();
        return;
    }
    StopWaiting();
    if (AdService && AdService->CoroutineHandler)
        _waitingRewardCoroutine =
            AdService->CoroutineHandler->StartCoroutine(WaitForReward(Core::Ref<AdMobRewardAd>(this)));
    if (!_waitingRewardCoroutine) FinishClose();  // nothing can wait: end the show now
}

Core::Routine AdMobRewardAd::WaitForReward(Core::Ref<AdMobRewardAd> self) {
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitSeconds{kRewardWaitSeconds};
    // The routine holds only a Ref, so the advert may be gone when the wait ends.
    if (auto ad = self.Lock()) {
        // Forgets the handle first, so that StopWaiting can't try to stop the routine that is just
        // ending.
        ad->_waitingRewardCoroutine.reset();
        ad->FinishClose();
    }
}

void AdMobRewardAd::StopWaiting() {
    if (auto handle = std::exchange(_waitingRewardCoroutine, std::nullopt);
        handle && AdService && AdService->CoroutineHandler)
        AdService->CoroutineHandler->StopCoroutine(*handle);
}

void AdMobRewardAd::FinishClose() {
    ShowAdResult.Status = _isUserRewardExists ? EAdStatus::Watched : EAdStatus::Skipped;
    PerformOnAdClosed();
    _isUserRewardExists = false;
    LogInfo(Line("OnAdClosed"));
}

}  // namespace Quorlin::Game
