/*
 * Decides whether a closed rewarded advert was watched or skipped. OnShown clears the reward flag,
 * OnRewarded sets it, and OnDismissed closes at once if it is set or else starts a short wait. A
 * reward arriving during that wait still turns the result into watched.
 */
#include "monetization/ads/networks/YandexMobileRewardAd.h"

#include "monetization/ads/AdService.h"

namespace Quorlin::Game {

YandexMobileRewardAd::YandexMobileRewardAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : YandexMobileAd(std::move(adApi), EAdType::Rewarded, std::move(adService), Device::AdFormat::Rewarded) {}

void YandexMobileRewardAd::PerformClear() {
    StopWaiting();
    YandexMobileAd::PerformClear();
}

void YandexMobileRewardAd::OnShown() {
    _isUserRewardExists = false;
    YandexMobileAd::OnShown();
}

void YandexMobileRewardAd::OnRewarded() {
    ShowAdResult.Status = EAdStatus::Watched;
    _isUserRewardExists = true;
    LogInfo(Line("OnUserEarnedReward"));
}

void YandexMobileRewardAd::OnDismissed() {
    if (_isUserRewardExists) {
        FinishClose();
        return;
    }
    StopWaiting();
    if (AdService && AdService->CoroutineHandler)
        _waitingReward =
            AdService->CoroutineHandler->StartCoroutine(WaitForReward(Core::Ref<YandexMobileRewardAd>(this)));
    // With no coroutine running nothing would end the wait, so the close is reported now.
    if (!_waitingReward) FinishClose();
}

Core::Routine YandexMobileRewardAd::WaitForReward(Core::Ref<YandexMobileRewardAd> self) {
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitSeconds{kRewardWaitSeconds};
    if (auto ad = self.Lock()) {
        // Forgotten before the close is reported, so a StopWaiting reached from a close listener
        // does not stop the coroutine that is still running.
        ad->_waitingReward.reset();
        ad->FinishClose();
    }
}

void YandexMobileRewardAd::StopWaiting() {
    if (auto handle = std::exchange(_waitingReward, std::nullopt); handle && AdService && AdService->CoroutineHandler)
        AdService->CoroutineHandler->StopCoroutine(*handle);
}

void YandexMobileRewardAd::FinishClose() {
    ShowAdResult.Status = _isUserRewardExists ? EAdStatus::Watched : EAdStatus::Skipped;
    PerformOnAdClosed();
}

}  // namespace Quorlin::Game
