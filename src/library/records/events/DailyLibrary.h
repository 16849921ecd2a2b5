#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/events/DailyLibItem.h"

namespace Quorlin::Game {

/// The daily-bonus calendars.
class DailyLibrary : public BaseItemListLibrary<DailyLibrary, DailyLibItem> {
public:
    DailyLibrary();

    /// The highest-priority calendar whose targeting the player passes; the earlier one on a tie.
    Core::Shared<DailyLibItem> GetHighPriorityItemWithTargeting() const;
};

}  // namespace Quorlin::Game
