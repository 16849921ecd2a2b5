#pragma once

#include <optional>

#include "monetization/ads/networks/AdMobFullScreenAd.h"

namespace Quorlin::Game {

/// A rewarded advert of the main network. A reward that the SDK reports just after the close
/// still counts: the close waits a moment for it.
class AdMobRewardAd : public AdMobFullScreenAd {
public:
    /// How long a close without a reward waits for one, after the end of its frame.
    static constexpr float kRewardWaitSeconds = 0.1f;

    AdMobRewardAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);

protected:
    bool LogsCodes() const override { return true; }
    void PerformClear() override;
    void OnOpened() override;
    void OnRewarded() override;
    void OnClosed() override;

private:
    static Core::Routine WaitForReward(Core::Ref<AdMobRewardAd> self);
    void StopWaiting();
    void FinishClose();

    bool _isUserRewardExists = false;
    std::optional<AdRoutineHandle> _waitingRewardCoroutine;
};

}  // namespace Quorlin::Game
