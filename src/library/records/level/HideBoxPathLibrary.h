/*
 * Ties the hide-box path record type to the list library template, adding nothing but a
 * constructor.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/level/HideBoxPathLibItem.h"

namespace Quorlin::Game {

/// The hide-box paths.
class HideBoxPathLibrary : public BaseItemListLibrary<HideBoxPathLibrary, HideBoxPathLibItem> {
public:
    HideBoxPathLibrary();
};

}  // namespace Quorlin::Game
