/*
 * Ties the platform action record type to the list library template; the constructor is the only
 * addition.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/prompts/PlatformActionLibItem.h"

namespace Quorlin::Game {

/// The social platform's actions.
class PlatformActionLibrary : public BaseItemListLibrary<PlatformActionLibrary, PlatformActionLibItem> {
public:
    PlatformActionLibrary();
};

}  // namespace Quorlin::Game
