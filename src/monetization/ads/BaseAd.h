#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "monetization/ads/AdHandlers.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/IAdApi.h"

namespace Quorlin::Game {

class AdService;

/// What the load queue asks of an ad.
class IAdLoader {
public:
    virtual ~IAdLoader() = default;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual float FailedLoadDelay() const = 0;
    /// Starts a load; `onDone` gets whether an ad is ready. False when none was started (already
    /// loading or loaded, or nothing to load), and then `onDone` is never called.
    virtual bool LoadAd(Core::Callback<void(bool)> onDone) = 0;
};

/// One advert of one format of one network: loads it, shows it and turns the SDK's events into
/// the layer's notifications. Adapters derive from it. Main thread only.
class BaseAd : public Core::Object, public IAdLoader {
public:
    static constexpr float LOAD_AD_FAILED_COOLDOWN = 60;

    BaseAd(Core::Ref<IAdApi> adApi, EAdType adType, Core::Shared<AdService> adService);
    ~BaseAd() override;

    Game::ShowAdResult ShowAdResult;
    Game::PaidAdResult PaidAdResult;
    Core::Shared<Game::AdService> AdService;
    Core::Ref<IAdApi> AdApi;
    EAdType AdType = EAdType::None;

    // Subscriptions; Clear drops them all.
    void AddOnAdLoaded(AdTypeCallback callback) { _onAdLoaded.push_back(std::move(callback)); }
    void AddOnAdFailedToLoad(AdTypeCallback callback) { _onAdFailedToLoad.push_back(std::move(callback)); }
    void AddOnAdOpening(AdResultCallback callback) { _onAdOpening.push_back(std::move(callback)); }
    /// One handler at most: a second one is refused with an error in the log.
    void AddOnAdFailedToShow(AdResultCallback callback);
    void AddOnAdClosed(AdResultCallback callback) { _onAdClosed.push_back(std::move(callback)); }
    void AddOnPaidEvent(AdPaidCallback callback) { _onPaidEvent.push_back(std::move(callback)); }
    /// Drops the failed-to-show handler when one is there already, with the error line.
    void CheckOnAdFailedToShowExist();

    bool IsLoading() const override { return _isLoading; }
    bool IsLoaded() const override { return _isLoaded; }
    virtual void SetIsLoaded(bool loaded) { _isLoaded = loaded; }
    float FailedLoadDelay() const override { return _failedLoadDelay; }
    bool LoadAd(Core::Callback<void(bool)> onDone) override;
    /// Shows the ad for a place: the base only makes the callback id. Adapters that cannot show
    /// end the show with Failed, so a show always ends.
    virtual void ShowAd(const std::string& source);
    virtual void HideAd() {}
    /// A load could be asked for now (a unit id is configured ...); the queue drops the others.
    virtual bool CanRequestLoad() const { return true; }
    /// A show was started and has not ended yet.
    bool IsShowing() const { return _isShowing; }

    /// The adapter reports the end of a load.
    void NotifyCompleteAdLoading(bool isAdReady);
    void PerformOnAdLoaded();
    void PerformOnAdFailedToLoad();
    void PerformOnAdOpening();
    void PerformOnAdFailedToShow();
    void PerformOnAdClosed();
    void PerformOnAdPaidEvent();
    void CreateCallbackId(const std::string& source);
    const std::string& CallbackId() const { return _callbackId; }

    /// Drops every handler and the SDK's ad. An ad whose show is still open keeps itself, its
    /// handlers and its SDK ad until that show ends, so its result still arrives.
    void Clear();

protected:
    /// The adapter's request; false when it made none (no unit id), so the queue goes on.
    virtual bool PerformLoadAd() { return false; }
    virtual void PerformClear() {}
    void LogInfo(const std::string& text) const;
    void LogWarning(const std::string& text) const;
    /// "Ad {type} {what}".
    std::string Line(const std::string& what) const;

private:
    void ClearNow();
    void EndShow();
    float LoadFailedDelay() const;

    std::string _callbackId;
    Core::Callback<void(bool)> _onLoaded;
    std::vector<AdTypeCallback> _onAdLoaded;
    std::vector<AdTypeCallback> _onAdFailedToLoad;
    std::vector<AdResultCallback> _onAdOpening;
    std::vector<AdResultCallback> _onAdFailedToShow;
    std::vector<AdResultCallback> _onAdClosed;
    std::vector<AdPaidCallback> _onPaidEvent;
    bool _isLoading = false;
    bool _isLoaded = false;
    float _failedLoadDelay = 0;
    bool _isShowing = false;
    bool _clearWhenShowEnds = false;
};

}  // namespace Quorlin::Game
