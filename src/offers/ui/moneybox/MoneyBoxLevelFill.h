#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace Quorlin::Game {

class MoneyBoxSpecialOfferController;

/// The player's money box, or empty when the offers hold none.
Core::Shared<MoneyBoxSpecialOfferController> CurrentMoneyBox();

/// What one won level does to the box, read when a level overlay opens: the count before, the
/// level's share cut at the capacity (never negative, also for a box above a lowered capacity)
/// and the count after.
struct MoneyBoxLevelFill {
    std::int32_t before = 0;
    std::int32_t added = 0;
    std::int32_t after = 0;
    std::int32_t minCount = 0;
    std::int32_t maxCount = 0;

    /// Also stores the count before as the box's previous count, which the overlay animates from.
    static MoneyBoxLevelFill Begin(MoneyBoxSpecialOfferController& box);

    bool WasFull() const { return before >= maxCount; }
    bool IsFull() const { return after >= maxCount; }
    bool CanTake() const { return after >= minCount; }
};

}  // namespace Quorlin::Game
