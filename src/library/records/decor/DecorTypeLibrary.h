/*
 * Declares the decor type library, which takes its lookup and enumeration from the list base
 * class.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/decor/DecorTypeLibItem.h"

namespace Quorlin::Game {

/// The decor types.
class DecorTypeLibrary : public BaseItemListLibrary<DecorTypeLibrary, DecorTypeLibItem> {
public:
    DecorTypeLibrary();
};

}  // namespace Quorlin::Game
