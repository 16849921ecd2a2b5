/*
 * Stores the service, reports the network as initialized at once, and then builds the ad set and
 * starts its loads; the SDK key and user id are ignored.
 */
#include "monetization/ads/networks/YandexMobileApi.h"

#include "framework/Debug.h"

namespace Quorlin::Game {

YandexMobileApi::YandexMobileApi() : NetworkAdApi(LOGPREFIX, {EAdType::Rewarded, EAdType::Interstitial}) {}

void YandexMobileApi::InitAdsApi(const Core::Shared<AdService>& adService, const std::string& /*sdkKey*/,
                                 const std::string& /*userId*/) {
    _adService = adService;
    SetIsAdsInitialized(true);
    Prepare(adService);
}

void YandexMobileApi::Clear() {
    QZ_LOG_WARNING("AdsApi(YandexMobile): Clear");
    NetworkAdApi::Clear();
}

}  // namespace Quorlin::Game
