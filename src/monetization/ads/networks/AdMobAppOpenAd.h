#pragma once

#include <cstdint>

#include "monetization/ads/networks/AdMobFullScreenAd.h"

namespace Quorlin::Game {

/// An app-open advert of the main network: usable for four hours after its load, dropped once
/// closed or failed. Its unit id is never configured, so it does not load in this game.
class AdMobAppOpenAd : public AdMobFullScreenAd {
public:
    static constexpr std::int64_t kUsableMilliseconds = 4LL * 3600 * 1000;

    AdMobAppOpenAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);

    bool IsLoaded() const override;
    bool CanRequestLoad() const override { return !IsUsable() && AdMobFullScreenAd::CanRequestLoad(); }

protected:
    bool IsUsable() const override;
    bool PerformLoadAd() override;
    void OnLoadAnswer(Core::Shared<Device::NetworkAd> ad, const std::string& message, int code) override;
    void OnFailedToShow(const std::string& message, int code) override;
    void OnClosed() override;

private:
    std::int64_t _loadTime = 0;  ///< UTC milliseconds of the last load
};

}  // namespace Quorlin::Game
