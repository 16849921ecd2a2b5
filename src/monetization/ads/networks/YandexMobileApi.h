#pragma once

#include "monetization/ads/networks/NetworkAdApi.h"

namespace Quorlin::Game {

/// The adapter of the secondary network: rewarded and interstitial adverts, no banner. Its SDK
/// needs no start-up call.
class YandexMobileApi : public NetworkAdApi {
public:
    static constexpr const char* LOGPREFIX = "AdsApi(YandexMobile)";

    YandexMobileApi();

    EAdMediator EName() const override { return EAdMediator::YandexMobile; }
    void InitAdsApi(const Core::Shared<AdService>& adService, const std::string& sdkKey,
                    const std::string& userId) override;
    void Clear() override;
};

}  // namespace Quorlin::Game
