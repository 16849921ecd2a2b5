#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "monetization/ads/AdHandlers.h"
#include "monetization/ads/IAdApi.h"

namespace Quorlin::Game {

class BaseAd;

/// The ad set of one adapter: one ad per format and the queue that loads them one after another,
/// retrying a failed one after its delay. It waits by itself for the SDK to start and for the
/// network to come back. Main thread only.
class Ads : public Core::Object {
public:
    /// Seconds every load waits on top of the ad's failure delay.
    static constexpr float kLoadWaitSeconds = 1;
    /// A load that has not answered after this long no longer holds up the others.
    static constexpr float kStalledLoadSeconds = 30;

    Ads(Core::Ref<IAdApi> adApi, Core::Shared<AdService> adService, const std::vector<EAdType>& adTypes);
    ~Ads() override;

    void LoadAds();
    /// Queues the ad of the format (once) and restarts the queue.
    void AddToLoad(EAdType adType);
    Core::Shared<BaseAd> GetAd(EAdType adType) const;
    void Clear();

    void AddOnAdLoadedListener(AdTypeCallback callback);
    void AddOnAdFailedToLoadListener(AdTypeCallback callback);
    void AddOnAdOpeningListener(AdResultCallback callback);
    void AddOnAdFailedToShowListener(AdResultCallback callback);
    void AddOnAdClosedListener(AdResultCallback callback);
    void AddOnAdPaidEventListener(AdPaidCallback callback);

    /// The formats waiting in the queue, head first (tests and the developer overlay).
    std::vector<EAdType> QueuedTypes() const;

private:
    static Core::Routine LoadRoutine(Core::Ref<Ads> self, std::uint64_t generation);
    void OnInitialized();
    void OnOnlineStatusChange(bool online);
    void Unsubscribe();
    bool IsQueued(const Core::Shared<BaseAd>& ad) const;
    void Enqueue(const Core::Shared<BaseAd>& ad);
    void PutBackTaken();
    void OnLoadDone(const Core::Shared<BaseAd>& ad, bool loaded);
    template <class F>
    void ForEach(F&& function);
    void StopRoutine();
    void LogWarning(const std::string& text) const;

    std::map<EAdType, Core::Shared<BaseAd>> _ads;
    std::vector<EAdType> _order;
    std::deque<Core::Shared<BaseAd>> _loadQueue;
    Core::Ref<IAdApi> _adApi;
    Core::Shared<AdService> _adService;
    std::optional<AdRoutineHandle> _loadCoroutine;
    /// The ad the routine has taken off the queue and waits to load; put back when the routine
    /// restarts before its load starts.
    Core::Shared<BaseAd> _taken;
    /// Counts routine starts, so a routine that was replaced stops at its next step.
    std::uint64_t _generation = 0;
    bool _subscribedInitialized = false;
    bool _subscribedOnline = false;
};

}  // namespace Quorlin::Game
