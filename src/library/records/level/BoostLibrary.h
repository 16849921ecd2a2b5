/*
 * Gives the boost records a list library of their own and names three integer ids as compile-time
 * constants.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/level/BoostLibItem.h"

namespace Quorlin::Game {

/// The level boosts.
class BoostLibrary : public BaseItemListLibrary<BoostLibrary, BoostLibItem> {
public:
    static constexpr int ID_SEND_TO_EXTRA_BOARD = 1;
    static constexpr int ID_UNDO_PICK = 2;
    static constexpr int ID_SHUFFLE = 3;

    BoostLibrary();
};

}  // namespace Quorlin::Game
