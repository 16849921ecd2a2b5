#pragma once

#include "player/PlayerPorts.h"

namespace Quorlin::Game {

/// The player's way to the HUD reward and price flights of the current loading run. Without a
/// flight controller the parts land at once, so the displayed counters still reach the credit.
class RewardFlightPort : public IRewardFlightPort {
public:
    void ShowHudDrop(const Drops& drops, float fromX, float fromY, std::int32_t transactionId,
                     std::int32_t dropCountPerPart, float duration, std::int32_t previewType,
                     Callback<void()> onComplete, bool fadeImmediate, bool needExtendFromPositions) override;
    void CompleteRunningFlights() override;
};

}  // namespace Quorlin::Game
