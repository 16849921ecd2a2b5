#pragma once

#include "device/sdks/AdNetworkSdk.h"
#include "monetization/ads/networks/NetworkBoundAd.h"

namespace Quorlin::Game {

/// The main network's banner at the bottom of the screen. Loading it offline fails and is tried
/// again after the usual delay.
class AdMobBannerAd : public NetworkBoundAd {
public:
    AdMobBannerAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);
    ~AdMobBannerAd() override;

    void ShowAd(const std::string& source) override;
    bool CanRequestLoad() const override;
    void HideAd() override;
    /// Destroys the SDK banner.
    void ClearBanner();

protected:
    bool PerformLoadAd() override;
    void PerformClear() override;

private:
    void CreateBanner(const std::string& unitId);
    void AddListeners();
    void DetachListeners();
    void OnLoaded();
    void OnFailedToLoad(const std::string& message, int code);
    void OnOpened();
    void OnClosed();
    void OnPaid(const Device::AdValue& value);
    void FailOffline();

    Core::Shared<Device::NetworkBanner> _bannerView;
};

}  // namespace Quorlin::Game
