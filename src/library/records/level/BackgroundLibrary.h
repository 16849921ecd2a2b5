/*
 * Adds only a constructor to the list library template, which takes this class and its record
 * type.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/level/BackgroundLibItem.h"

namespace Quorlin::Game {

/// The screen backgrounds.
class BackgroundLibrary : public BaseItemListLibrary<BackgroundLibrary, BackgroundLibItem> {
public:
    BackgroundLibrary();
};

}  // namespace Quorlin::Game
