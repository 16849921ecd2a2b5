/*
 * Turns a service's mediator and a format into a new ad object. GetAd picks the network, then one
 * of two helpers picks the class for the format; null comes back from either stage when nothing
 * fits, so callers have to check.
 */
#include "monetization/ads/networks/GameAdFactory.h"

#include "monetization/ads/AdService.h"
#include "monetization/ads/networks/AdMobAppOpenAd.h"
#include "monetization/ads/networks/AdMobBannerAd.h"
#include "monetization/ads/networks/AdMobInterstitialAd.h"
#include "monetization/ads/networks/AdMobRewardAd.h"
#include "monetization/ads/networks/YandexMobileBannerAd.h"
#include "monetization/ads/networks/YandexMobileInterstitialAd.h"
#include "monetization/ads/networks/YandexMobileRewardAd.h"

namespace Quorlin::Game {
namespace {

// The api is passed on as a Ref, which adds no owner to the adapter, while the service is passed
// as a Shared.
Core::Shared<BaseAd> MainNetworkAd(const Core::Ref<IAdApi>& api, EAdType type, const Core::Shared<AdService>& service) {
    switch (type) {
        case EAdType::Rewarded:
            return Core::MakeShared<AdMobRewardAd>(api, service);
        case EAdType::Interstitial:
            return Core::MakeShared<AdMobInterstitialAd>(api, service);
        case EAdType::Banner:
            return Core::MakeShared<AdMobBannerAd>(api, service);
        case EAdType::AppOpen:
            return Core::MakeShared<AdMobAppOpenAd>(api, service);
        default:
            return nullptr;
    }
}

Core::Shared<BaseAd> SecondaryNetworkAd(const Core::Ref<IAdApi>& api, EAdType type,
                                        const Core::Shared<AdService>& service) {
    switch (type) {
        case EAdType::Rewarded:
            return Core::MakeShared<YandexMobileRewardAd>(api, service);
        case EAdType::Interstitial:
            return Core::MakeShared<YandexMobileInterstitialAd>(api, service);
        case EAdType::Banner:
            return Core::MakeShared<YandexMobileBannerAd>(api, service);
        // AppOpen ends here, as this network has no class for it: under YandexMobile it gives
        // null, under AdMob an AdMobAppOpenAd.
        default:
            return nullptr;
    }
}

}  // namespace

Core::Shared<BaseAd> GameAdFactory::GetAd(const Core::Shared<IAdApi>& adApi, EAdType adType,
                                          const Core::Shared<AdService>& adService) {
    if (!adService) return nullptr;
    // The service's network decides, whatever adapter asks.
    switch (adService->Mediator) {
        case EAdMediator::AdMob:
            return MainNetworkAd(adApi, adType, adService);
        case EAdMediator::YandexMobile:
            return SecondaryNetworkAd(adApi, adType, adService);
        // Unknown gets no ad: unlike GameAdMediatorFactory, this switch does not map it to the
        // main network.
        default:
            return nullptr;
    }
}

}  // namespace Quorlin::Game
