#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/events/BotsLibItem.h"

namespace Quorlin::Game {

/// The competition bot profiles.
class BotsLibrary : public BaseItemListLibrary<BotsLibrary, BotsLibItem> {
public:
    BotsLibrary();

    /// A new list of the profiles of that type and competition (exact texts), in library order.
    std::vector<Core::Shared<BotsLibItem>> GetItemsByType(const std::string& botType,
                                                          const std::string& competition) const;
};

}  // namespace Quorlin::Game
