/*
 * Declares the battle pass library, which adds only a constructor to the list base class.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/events/BattlePassLibItem.h"

namespace Quorlin::Game {

/// The battle passes.
class BattlePassLibrary : public BaseItemListLibrary<BattlePassLibrary, BattlePassLibItem> {
public:
    BattlePassLibrary();
};

}  // namespace Quorlin::Game
