#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/shop/MarketLibItem.h"

namespace Quorlin::Game {

/// The in-game market, sorted by id.
class MarketLibrary : public BaseItemListLibrary<MarketLibrary, MarketLibItem> {
public:
    static constexpr int ID_CLEAR = 1;
    static constexpr int ID_CANCEL = 2;
    static constexpr int ID_SHUFFLE = 3;
    static constexpr int ID_CONTINUE = 4;
    static constexpr int ID_LIVES = 5;
    static constexpr int ID_MYSTERY_CASE_ADDITIONAL_TRY_1 = 11;
    static constexpr int ID_MYSTERY_CASE_ADDITIONAL_TRY_2 = 12;
    static constexpr int ID_MYSTERY_CASE_ADDITIONAL_TRY_3 = 13;
    static constexpr int ID_MYSTERY_CASE_ADDITIONAL_TRY_4 = 14;
    static constexpr int ID_MYSTERY_CASE_ADDITIONAL_TRY_5 = 15;
    static constexpr int ID_MYSTERY_CASE_RESTART = 16;
    static constexpr int PROLONG_LEVEL = 17;

    MarketLibrary();

    /// The first item, by ascending id, whose reward holds that boost, or absent.
    Core::Shared<MarketLibItem> GetItemWithBoostDrop(int boostId) const;
    /// That item's hard price divided by its count of the boost (truncating); 0 without one.
    int GetBoostHardPrice(int boostId) const;
    /// The first item whose bundle record exists and has that id, or absent.
    Core::Shared<MarketLibItem> GetItemByBundle(int bundleId) const;
};

}  // namespace Quorlin::Game
