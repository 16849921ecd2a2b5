/*
 * Picks the advert settings for a place in one pass over the records, keeping the best match so
 * far.
 */
#include "library/records/prompts/AdvTargetingLibrary.h"

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

AdvTargetingLibrary::AdvTargetingLibrary() : BaseItemListLibrary("advTargeting", false) {}

Core::Shared<AdvTargetingLibItem> AdvTargetingLibrary::GetItemByTargeting(EAdsPlace place) const {
    Core::Shared<AdvTargetingLibItem> best;
    for (const auto& item : EnumerateItems()) {
        if (item->Place() != place) continue;
        // Drops records that cannot win before their targeting is checked; on equal order the
        // earlier one stays.
        if (best && item->order <= best->order) continue;
        if (LibraryPorts::Get().CheckTargeting(item->targeting)) best = item;
    }
    return best;
}

}  // namespace Quorlin::Game
