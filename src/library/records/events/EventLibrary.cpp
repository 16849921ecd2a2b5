/*
 * Finds timed events by scanning the loaded records and comparing `event.type` for exact,
 * case-sensitive equality. Neither lookup reads `begin`, `end` or `targeting`, so a returned event
 * may be outside its dates or audience.
 */
#include "library/records/events/EventLibrary.h"

namespace Quorlin::Game {

EventLibrary::EventLibrary() : BaseItemListLibrary("event", false) {}

Core::Shared<EventLibItem> EventLibrary::GetItemByType(const std::string& eventType) const {
    for (const auto& item : EnumerateItems())
        if (item->event.type == eventType) return item;
    return {};
}

std::vector<Core::Shared<EventLibItem>> EventLibrary::GetAllActiveLibItems(const std::string& eventType) const {
    std::vector<Core::Shared<EventLibItem>> found;
    for (const auto& item : EnumerateItems())
        if (item->event.type == eventType) found.push_back(item);
    return found;
}

}  // namespace Quorlin::Game
