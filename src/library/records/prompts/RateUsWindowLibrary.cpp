/*
 * Chooses the rate-us window for a trigger in one pass, testing the order first, then the trigger,
 * then the audience.
 */
#include "library/records/prompts/RateUsWindowLibrary.h"

#include "library/LibraryPorts.h"

namespace Quorlin::Game {

namespace {

// The player must pass every entry; a missing or empty list lets everyone through.
bool PassesShowTargeting(const RateUsWindowLibItem& item) {
    if (!item.showTargeting) return true;
    for (const auto& entry : *item.showTargeting)
        if (!LibraryPorts::Get().CheckTargeting(entry.targeting)) return false;
    return true;
}

}  // namespace

RateUsWindowLibrary::RateUsWindowLibrary() : BaseItemListLibrary("rateWindow", false) {}

Core::Shared<RateUsWindowLibItem> RateUsWindowLibrary::GetSuitableItem(const std::string& triggerType) const {
    Core::Shared<RateUsWindowLibItem> best;
    for (const auto& item : EnumerateItems()) {
        // On equal order the earlier record stays.
        if (best && item->order >= best->order) continue;
        if (!item->GetSuitableTriggerData(triggerType)) continue;
        if (PassesShowTargeting(*item)) best = item;
    }
    return best;
}

}  // namespace Quorlin::Game
