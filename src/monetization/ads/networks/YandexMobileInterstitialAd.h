#pragma once

#include "monetization/ads/networks/YandexMobileAd.h"

namespace Quorlin::Game {

/// An interstitial advert of the secondary network: every close counts as watched.
class YandexMobileInterstitialAd : public YandexMobileAd {
public:
    YandexMobileInterstitialAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);

protected:
    void OnDismissed() override;
};

}  // namespace Quorlin::Game
