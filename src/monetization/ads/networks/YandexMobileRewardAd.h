#pragma once

#include "monetization/ads/networks/YandexMobileAd.h"

namespace Quorlin::Game {

/// A rewarded advert of the secondary network. Its close ends the show at once: Watched when the
/// reward came before it, else Skipped.
class YandexMobileRewardAd : public YandexMobileAd {
public:
    YandexMobileRewardAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);

protected:
    void OnShown() override;
    void OnRewarded() override;
    void OnDismissed() override;

private:
    /// Set by the reward, cleared only when the next show opens.
    bool _isUserRewardExists = false;
};

}  // namespace Quorlin::Game
