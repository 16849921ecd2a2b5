#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "monetization/ads/AdGameData.h"
#include "monetization/ads/AdTypes.h"

namespace Quorlin::Game {

class AdService;
class IAdApi;

/// The one entry of the ad policy into the ads layer: starts the network adapter, tells whether
/// an advert is loaded, shows it and hands its results to the caller. The adapter, its started
/// flag and the network data are process-wide, so a later controller finds the adapter of the
/// one before. Main thread only.
class AdsController : public Core::Object {
public:
    using ShowAdCallback = Core::Callback<void(ShowAdResult)>;
    using PaidAdCallback = Core::Callback<void(PaidAdResult)>;

    static inline Core::Event<EAdType> OnAdLoaded;
    static inline Core::Event<EAdType> OnAdFailedToLoad;
    /// The network data; a default one until the game sets its own.
    static const Core::Shared<AdGameData>& GameData();
    static void SetGameData(Core::Shared<AdGameData> data);

    Core::Event<> OnBannerShowed;
    Core::Event<> OnBannerHided;

    void InitAdsApi(const Core::Shared<AdService>& adService, const std::string& sdkKey, const std::string& userId);
    void ReloadAdsApi(const Core::Shared<AdService>& adService);
    void Dispose();
    void Clear();

    bool IsAdsInitialized() const;
    bool IsBannerShowing() const;
    bool ApiExist() const;
    bool IsAdLoaded(EAdType adType) const;

    /// Shows the advert of the format for the place. The show callback hears Started when it
    /// opens and exactly one final status (Failed, Skipped or Watched); a show refused here ends
    /// at once with Failed in the next frame. The paid callback hears the revenue report, once.
    void ShowAd(const std::string& place, EAdType adType, ShowAdCallback onCompletedShowAd,
                PaidAdCallback onCompletedPaidEvent);
    void ShowBanner(const std::string& callbackId);
    void HideBanner(const std::string& place);
    void ForceInvokeOnAdClosed(const std::string& callbackId, ShowAdResult result);

    void HandleAdLoaded(EAdType adType);
    void HandleAdFailedToLoad(EAdType adType);
    void HandleAdOpening(const std::string& callbackId, const ShowAdResult& result);
    void HandleAdFailedToShow(const std::string& callbackId, const ShowAdResult& result);
    void HandleAdClosed(const std::string& callbackId, const ShowAdResult& result);
    void HandlePaidEvent(const std::string& callbackId, const PaidAdResult& paid);

    /// The process-wide adapter, or nothing (tests, the developer overlay).
    static Core::Shared<IAdApi> CurrentMediator();
    /// Forgets the adapter, its started flag and the network data, as a fresh process (tests).
    static void ResetProcessState();

private:
    void WireHandlers();
    void RefuseShow(ShowAdCallback callback, EAdType adType);

    std::map<std::string, ShowAdCallback> _showAdDelegates;
    std::map<std::string, PaidAdCallback> _paidAdDelegates;
};

}  // namespace Quorlin::Game
