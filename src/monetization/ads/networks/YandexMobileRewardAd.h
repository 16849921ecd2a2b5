#pragma once

#include <optional>

#include "monetization/ads/networks/YandexMobileAd.h"

namespace Quorlin::Game {

/// A rewarded advert of the secondary network. As with the main network, a close without a
/// reward waits a moment for a reward the SDK reports just after it.
class YandexMobileRewardAd : public YandexMobileAd {
public:
    static constexpr float kRewardWaitSeconds = 0.1f;

    YandexMobileRewardAd(Core::Ref<IAdApi> adApi, Core::Shared<Game::AdService> adService);

protected:
    void PerformClear() override;
    void OnShown() override;
    void OnRewarded() override;
    void OnDismissed() override;

private:
    static Core::Routine WaitForReward(Core::Ref<YandexMobileRewardAd> self);
    void StopWaiting();
    void FinishClose();

    bool _isUserRewardExists = false;
    std::optional<AdRoutineHandle> _waitingReward;
};

}  // namespace Quorlin::Game
