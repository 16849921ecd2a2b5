#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/events/EventLibItem.h"

namespace Quorlin::Game {

/// The timed events.
class EventLibrary : public BaseItemListLibrary<EventLibrary, EventLibItem> {
public:
    EventLibrary();

    /// The first record of that event kind, or absent.
    Core::Shared<EventLibItem> GetItemByType(const std::string& eventType) const;
    /// A new list of every record of that kind, in library order; dates are not tested.
    std::vector<Core::Shared<EventLibItem>> GetAllActiveLibItems(const std::string& eventType) const;
};

}  // namespace Quorlin::Game
