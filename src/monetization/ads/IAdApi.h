#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "monetization/ads/AdTypes.h"

namespace Quorlin::Game {

class AdService;
class BaseAd;

using AdTypeCallback = Core::Callback<void(EAdType)>;
using AdResultCallback = Core::Callback<void(const std::string& callbackId, const ShowAdResult& result)>;
using AdPaidCallback = Core::Callback<void(const std::string& callbackId, const PaidAdResult& paid)>;

/// One advert network's adapter: starts its SDK, owns the ad set of its formats and routes shows.
/// Made once per process; everything runs on the main thread.
class IAdApi : public Core::Object {
public:
    virtual void AddOnAdLoadedListener(AdTypeCallback callback) = 0;
    virtual void AddOnAdFailedToLoadListener(AdTypeCallback callback) = 0;
    virtual void AddOnAdOpeningListener(AdResultCallback callback) = 0;
    virtual void AddOnAdFailedToShowListener(AdResultCallback callback) = 0;
    virtual void AddOnAdClosedListener(AdResultCallback callback) = 0;
    virtual void AddOnAdPaidEventListener(AdPaidCallback callback) = 0;

    /// Some format has a unit id configured.
    virtual bool IsAnyAdTypeSupportedByApi() const = 0;
    virtual bool IsAdsInitialized() const = 0;
    virtual EAdMediator EName() const = 0;
    /// Raised once the SDK is ready.
    Core::Event<> OnAdsInitialized;

    virtual void ShowAd(const std::string& source, EAdType adType) = 0;
    virtual bool IsAdLoaded(EAdType adType) const = 0;
    virtual void InitAdsApi(const Core::Shared<AdService>& adService, const std::string& sdkKey,
                            const std::string& userId) = 0;
    /// Rebuilds the ad set for the service.
    virtual void ReloadAdsApi(const Core::Shared<AdService>& adService) = 0;
    virtual void LoadAds() = 0;
    virtual void AddToLoad(EAdType adType) = 0;
    /// Nothing when the set has no ad of the format.
    virtual Core::Shared<BaseAd> GetAd(EAdType adType) const = 0;
    virtual void Clear() = 0;
};

/// An adapter that can also show a banner.
class IAdApiBanner {
public:
    virtual ~IAdApiBanner() = default;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner(const std::string& callbackId) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Quorlin::Game
