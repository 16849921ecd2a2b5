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

/// The six notifications of an ad. A handler is removed by the owner it names.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void AddOnAdLoaded(AdTypeCallback callback) = 0;
    virtual void AddOnAdFailedToLoad(AdTypeCallback callback) = 0;
    virtual void AddOnAdOpening(AdResultCallback callback) = 0;
    virtual void AddOnAdFailedToShow(AdResultCallback callback) = 0;
    virtual void AddOnAdClosed(AdResultCallback callback) = 0;
    virtual void AddOnPaidEvent(AdPaidCallback callback) = 0;
    virtual void RemoveOnAdLoaded(const Core::Object* owner) = 0;
    virtual void RemoveOnAdFailedToLoad(const Core::Object* owner) = 0;
    virtual void RemoveOnAdOpening(const Core::Object* owner) = 0;
    virtual void RemoveOnAdFailedToShow(const Core::Object* owner) = 0;
    virtual void RemoveOnAdClosed(const Core::Object* owner) = 0;
    virtual void RemoveOnPaidEvent(const Core::Object* owner) = 0;
};

/// One advert of one format of one network: loads it, shows it and turns the SDK's events into
/// the layer's notifications. Adapters derive from it. Main thread only.
class BaseAd : public Core::Object, public IAdLoader, public IAd {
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
    void AddOnAdLoaded(AdTypeCallback callback) override { _onAdLoaded.push_back(std::move(callback)); }
    void AddOnAdFailedToLoad(AdTypeCallback callback) override { _onAdFailedToLoad.push_back(std::move(callback)); }
    void AddOnAdOpening(AdResultCallback callback) override { _onAdOpening.push_back(std::move(callback)); }
    /// One handler at most: one already there is dropped with an error in the log.
    void AddOnAdFailedToShow(AdResultCallback callback) override;
    void AddOnAdClosed(AdResultCallback callback) override { _onAdClosed.push_back(std::move(callback)); }
    void AddOnPaidEvent(AdPaidCallback callback) override { _onPaidEvent.push_back(std::move(callback)); }
    void RemoveOnAdLoaded(const Core::Object* owner) override { RemoveOwned(_onAdLoaded, owner); }
    void RemoveOnAdFailedToLoad(const Core::Object* owner) override { RemoveOwned(_onAdFailedToLoad, owner); }
    void RemoveOnAdOpening(const Core::Object* owner) override { RemoveOwned(_onAdOpening, owner); }
    void RemoveOnAdFailedToShow(const Core::Object* owner) override { RemoveOwned(_onAdFailedToShow, owner); }
    void RemoveOnAdClosed(const Core::Object* owner) override { RemoveOwned(_onAdClosed, owner); }
    void RemoveOnPaidEvent(const Core::Object* owner) override { RemoveOwned(_onPaidEvent, owner); }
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
    /// Ends a load that never answered as failed, so it is tried again after its delay.
    virtual void AbandonLoad();
    void PerformOnAdLoaded();
    void PerformOnAdFailedToLoad();
    void PerformOnAdOpening();
    void PerformOnAdFailedToShow();
    void PerformOnAdClosed();
    void PerformOnAdPaidEvent();
    void CreateCallbackId(const std::string& source);
    const std::string& CallbackId() const { return _callbackId; }

    /// Drops every handler and the SDK's ad. An ad whose show is still open keeps itself, its
    /// handlers and its SDK ad until that show ends (and its revenue report, when that comes
    /// after the close), so its results still arrive.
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
    template <class List>
    static void RemoveOwned(List& list, const Core::Object* owner) {
        std::erase_if(list, [owner](const auto& callback) { return callback.IsOwnedBy(owner); });
    }
    void ClearNow();
    void EndShow(bool revenueMayFollow);
    /// Clears an ad whose set was rebuilt during its show and lets it go.
    void Retire();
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
    bool _paidSinceShow = false;
    bool _clearWhenPaid = false;
};

}  // namespace Quorlin::Game
