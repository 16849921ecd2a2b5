/*
 * Ties the hardness reward record type to the list library template; the constructor is the only
 * addition.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/level/LevelHardnessLibItem.h"

namespace Quorlin::Game {

/// The level hardness rewards.
class LevelHardnessLibrary : public BaseItemListLibrary<LevelHardnessLibrary, LevelHardnessLibItem> {
public:
    LevelHardnessLibrary();
};

}  // namespace Quorlin::Game
