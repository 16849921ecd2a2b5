#pragma once

#include "device/sdks/AdNetworkSdk.h"
#include "monetization/ads/networks/NetworkBoundAd.h"

namespace Quorlin::Game {

/// The secondary network's banner. Its adapter serves no banner format, so nothing makes one in
/// play; the factory still knows it.
class YandexMobileBannerAd : public NetworkBoundAd {
public:
    YandexMobileBannerAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);
    ~YandexMobileBannerAd() override;

    void ShowAd(const std::string& source) override;
    bool CanRequestLoad() const override;
    void HideAd() override;

protected:
    bool PerformLoadAd() override;
    void PerformClear() override;

private:
    void OnLoaded();
    void OnFailedToLoad(const std::string& message, int code);
    void OnPaid(const Device::AdValue& value);
    void FailOffline();
    void DestroyBanner();

    Core::Shared<Device::NetworkBanner> _bannerView;
};

}  // namespace Quorlin::Game
