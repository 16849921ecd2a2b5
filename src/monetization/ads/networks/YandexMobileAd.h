#pragma once

#include <string>

#include "device/sdks/AdNetworkSdk.h"
#include "monetization/ads/networks/NetworkBoundAd.h"

namespace Quorlin::Game {

/// What the secondary network's full-screen ads share: a new SDK advert for every load, its
/// listeners, the show and the revenue read from the impression report.
class YandexMobileAd : public NetworkBoundAd {
public:
    YandexMobileAd(Core::Ref<IAdApi> adApi, EAdType adType, Core::Shared<Game::AdService> adService,
                   Device::AdFormat format);
    ~YandexMobileAd() override;

    void ShowAd(const std::string& source) override;
    bool CanRequestLoad() const override;

protected:
    bool PerformLoadAd() override;
    void PerformClear() override;
    void AddListeners();
    void DetachListeners();

    void OnLoaded();
    void OnFailedToLoad(const std::string& message, int code);
    virtual void OnShown();
    void OnFailedToShow(const std::string& message, int code);
    virtual void OnDismissed() = 0;
    virtual void OnRewarded() {}
    void OnImpression(const std::string& impressionJson);

    Device::AdFormat _format;
    Core::Shared<Device::NetworkAd> _sdkAd;
};

}  // namespace Quorlin::Game
