#include "monetization/ads/networks/YandexMobileRewardAd.h"

namespace Quorlin::Game {

YandexMobileRewardAd::YandexMobileRewardAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : YandexMobileAd(std::move(adApi), EAdType::Rewarded, std::move(adService), Device::AdFormat::Rewarded) {}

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
    ShowAdResult.Status = _isUserRewardExists ? EAdStatus::Watched : EAdStatus::Skipped;
    PerformOnAdClosed();
}

}  // namespace Quorlin::Game
