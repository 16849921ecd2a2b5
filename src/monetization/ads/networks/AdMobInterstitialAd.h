#pragma once

#include "monetization/ads/networks/AdMobFullScreenAd.h"

namespace Quorlin::Game {

/// An interstitial advert of the main network: every close counts as watched.
class AdMobInterstitialAd : public AdMobFullScreenAd {
public:
    AdMobInterstitialAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);

protected:
    void OnClosed() override;
};

}  // namespace Quorlin::Game
