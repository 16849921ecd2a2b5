/*
 * Declares the currency library and fixes the record ids by which code can name the soft and hard
 * currencies.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/shop/CurrencyLibItem.h"

namespace Quorlin::Game {

/// The currencies: soft and hard.
class CurrencyLibrary : public BaseItemListLibrary<CurrencyLibrary, CurrencyLibItem> {
public:
    static constexpr int SOFT_ID = 1;
    static constexpr int HARD_ID = 2;

    CurrencyLibrary();
};

}  // namespace Quorlin::Game
