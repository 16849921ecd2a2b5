#pragma once

#include <string>

#include "device/sdks/AdNetworkSdk.h"
#include "monetization/ads/networks/NetworkBoundAd.h"

namespace Quorlin::Game {

/// What the main network's full-screen ads share: the request, the SDK advert with its listeners,
/// and the show. The formats differ in what an opening, a reward and a close mean.
class AdMobFullScreenAd : public NetworkBoundAd {
public:
    AdMobFullScreenAd(Core::Ref<IAdApi> adApi, EAdType adType, Core::Shared<Game::AdService> adService,
                      Device::AdFormat format);
    ~AdMobFullScreenAd() override;

    void ShowAd(const std::string& source) override;
    bool CanRequestLoad() const override;

protected:
    bool PerformLoadAd() override;
    void PerformClear() override;
    void AddListeners();
    void DetachListeners();
    /// The SDK advert may be shown now.
    virtual bool IsUsable() const { return _sdkAd != nullptr; }
    /// The failure lines of the reward ad carry the SDK's code.
    virtual bool LogsCodes() const { return false; }

    virtual void OnLoadAnswer(Core::Shared<Device::NetworkAd> ad, const std::string& message, int code);
    virtual void OnOpened();
    virtual void OnFailedToShow(const std::string& message, int code);
    virtual void OnClosed() = 0;
    virtual void OnRewarded() {}
    void OnPaid(const Device::AdValue& value);
    /// Drops the SDK advert (a closed or failed app-open ad).
    void DropSdkAd();
    std::string FailureLine(const std::string& what, const std::string& message, int code) const;

    Device::AdFormat _format;
    Core::Shared<Device::NetworkAd> _sdkAd;
};

}  // namespace Quorlin::Game
