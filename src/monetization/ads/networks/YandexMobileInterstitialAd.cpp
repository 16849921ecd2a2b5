/*
 * Reports the close of an interstitial as soon as it is dismissed, setting the watched status
 * first so that close listeners read the final result.
 */
#include "monetization/ads/networks/YandexMobileInterstitialAd.h"

namespace Quorlin::Game {

YandexMobileInterstitialAd::YandexMobileInterstitialAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : YandexMobileAd(std::move(adApi), EAdType::Interstitial, std::move(adService), Device::AdFormat::Interstitial) {}

void YandexMobileInterstitialAd::OnDismissed() {
    ShowAdResult.Status = EAdStatus::Watched;
    PerformOnAdClosed();
    LogInfo(Line("OnAdClosed"));
}

}  // namespace Quorlin::Game
