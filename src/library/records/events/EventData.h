#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

/// The prizes of the mystery case for a range of levels.
struct MysteryCaseRangeRewards {
    int firstLevel = 0;
    int finalLevel = 0;
    int guaranteedRewardLevel = 0;
    float chanceWinning = 0;
    /// Lootbox category records.
    DropDataList reward;
    void Bind(Core::Fields& fields) {
        FIELDS(fields, firstLevel, finalLevel, guaranteedRewardLevel, chanceWinning, reward);
    }
};

/// One sector of the wheel of fortune.
struct WheelOfFortuneRangeRewards {
    float weight = 0;
    DropDataList drop;
    void Bind(Core::Fields& fields) { FIELDS(fields, weight, drop); }
};

// The analytics event record is also named EventData (net/analytics): this one lives in its own
// namespace, so that the two types never share a name in one program.
namespace Records {

/// The timing and prizes of a timed event (mystery case, wheel of fortune). Times are epoch
/// milliseconds.
struct EventData {
    static constexpr int NOT_GIVEN = -1;

    std::string type;
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    int duration = 0;
    int startOnLevel = 0;
    int recoveryTime = NOT_GIVEN;
    int lifeRecoveryTime = 0;
    std::vector<MysteryCaseRangeRewards> levelRewards;
    DropDataList finalReward;
    std::vector<WheelOfFortuneRangeRewards> dropAndWeight;
    float weightLosingSection = 0;
    float weightIncrement = 0;
    float maxWeight = 0;
    int maxAdvertisementCount = 0;
    int price = 0;
    int cooldown = 0;

    /// The pause between two runs: `iteration`, else `recoveryTime`; -1 when neither is given.
    int Iteration() const { return _iteration != NOT_GIVEN ? _iteration : recoveryTime; }

    void Bind(Core::Fields& fields) {
        FIELDS(fields, type, begin, end, duration, _iteration, startOnLevel, recoveryTime, lifeRecoveryTime,
               levelRewards, finalReward, dropAndWeight, weightLosingSection, weightIncrement, maxWeight,
               maxAdvertisementCount, price, cooldown);
    }

private:
    int _iteration = NOT_GIVEN;
};

}  // namespace Records

}  // namespace Quorlin::Game
