/*
 * Completes the full-screen flow for interstitials; the status is set before the base class is
 * notified, so the notification already finds the final result.
 */
#include "monetization/ads/networks/AdMobInterstitialAd.h"

namespace Quorlin::Game {

AdMobInterstitialAd::AdMobInterstitialAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService)
    : AdMobFullScreenAd(std::move(adApi), EAdType::Interstitial, std::move(adService), Device::AdFormat::Interstitial) {
}

void AdMobInterstitialAd::OnClosed() {
    ShowAdResult.Status = EAdStatus::Watched;
    PerformOnAdClosed();
    LogInfo(Line("OnAdClosed"));
}

}  // namespace Quorlin::Game
