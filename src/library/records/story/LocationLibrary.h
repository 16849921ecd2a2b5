/*
 * Declares the library that holds the location records; lookups and listing come from its base
 * class.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/LocationLibItem.h"

namespace Quorlin::Game {

/// The story locations.
class LocationLibrary : public BaseItemListLibrary<LocationLibrary, LocationLibItem> {
public:
    LocationLibrary();
};

}  // namespace Quorlin::Game
