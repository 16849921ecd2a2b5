#pragma once

#include "monetization/ads/networks/NetworkAdApi.h"

namespace Quorlin::Game {

/// The adapter of the main network: rewarded, interstitial, banner and app-open adverts. Its SDK
/// starts once the network can be reached, and keeps a banner that the game shows and hides.
class AdMobApi : public NetworkAdApi, public IAdApiBanner {
public:
    static constexpr const char* LOGPREFIX = "AdsApi(AdMob)";

    AdMobApi();
    ~AdMobApi() override;

    EAdMediator EName() const override { return EAdMediator::AdMob; }
    void InitAdsApi(const Core::Shared<AdService>& adService, const std::string& sdkKey,
                    const std::string& userId) override;
    void Clear() override;

    bool IsBannerShowing() const override { return _isBannerShowing; }
    void ShowBanner(const std::string& callbackId) override;
    void HideBanner() override;

protected:
    void Prepare(const Core::Shared<AdService>& adService) override;
    void ShowBannerAd(const std::string& source) override;

private:
    void StartSdk();
    void OnSdkStarted();
    void OnOnlineStatusChange(bool online);
    void Unsubscribe();

    bool _isBannerShowing = false;
    bool _needShowBanner = false;
    bool _sdkStarting = false;
    Core::Shared<AdService> _subscribedService;
};

}  // namespace Quorlin::Game
