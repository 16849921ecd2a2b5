#pragma once

#include <string>
#include <vector>

#include "monetization/ads/IAdApi.h"

namespace Quorlin::Game {

class Ads;

/// What both network adapters share: the supported formats, the ad set rebuilt on every reload,
/// the routing of shows and the listener fan-out. The networks differ in how their SDK starts.
class NetworkAdApi : public IAdApi {
public:
    NetworkAdApi(std::string logPrefix, std::vector<EAdType> supportedAdTypes);
    ~NetworkAdApi() override;

    void AddOnAdLoadedListener(AdTypeCallback callback) override;
    void AddOnAdFailedToLoadListener(AdTypeCallback callback) override;
    void AddOnAdOpeningListener(AdResultCallback callback) override;
    void AddOnAdFailedToShowListener(AdResultCallback callback) override;
    void AddOnAdClosedListener(AdResultCallback callback) override;
    void AddOnAdPaidEventListener(AdPaidCallback callback) override;

    bool IsAdTypeSupported(EAdType adType) const;
    bool IsAnyAdTypeSupportedByApi() const override;
    bool IsAdsInitialized() const override { return _isAdsInitialized; }
    void ShowAd(const std::string& source, EAdType adType) override;
    bool IsAdLoaded(EAdType adType) const override;
    void ReloadAdsApi(const Core::Shared<AdService>& adService) override { Prepare(adService); }
    void LoadAds() override;
    void AddToLoad(EAdType adType) override;
    Core::Shared<BaseAd> GetAd(EAdType adType) const override;
    void Clear() override;

    /// The ad set now (tests and the developer overlay).
    const Core::Shared<Ads>& AdSet() const { return _ads; }

protected:
    /// Rebuilds the ad set and starts its loads.
    virtual void Prepare(const Core::Shared<AdService>& adService);
    /// Raises OnAdsInitialized when it becomes true.
    void SetIsAdsInitialized(bool initialized);
    virtual void ShowBannerAd(const std::string& source);
    void LogInfo(const std::string& text) const;
    void LogWarning(const std::string& text) const;

    const std::string _logPrefix;
    Core::Shared<Ads> _ads;
    std::vector<EAdType> _apiSupportedAdTypes;
    Core::Shared<AdService> _adService;

private:
    bool _isAdsInitialized = false;
};

}  // namespace Quorlin::Game
