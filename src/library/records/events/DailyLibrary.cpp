/*
 * Picks the highest-priority daily calendar whose targeting admits the player, or none.
 */
#include "library/records/events/DailyLibrary.h"

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

DailyLibrary::DailyLibrary() : BaseItemListLibrary("daily", false) {}

Core::Shared<DailyLibItem> DailyLibrary::GetHighPriorityItemWithTargeting() const {
    Core::Shared<DailyLibItem> best;
    for (const auto& item : EnumerateItems()) {
        // Ties keep the earlier calendar: with admitted priorities 5, 5 and 3, the first 5 wins
        // and the others skip the targeting check.
        if (best && item->priority <= best->priority) continue;
        if (LibraryPorts::Get().CheckTargeting(item->targeting)) best = item;
    }
    return best;
}

}  // namespace Quorlin::Game
