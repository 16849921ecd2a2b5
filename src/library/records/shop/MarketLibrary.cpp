/*
 * Searches the market by what an item gives or by its bundle, and derives the price of a single
 * boost from the item that sells it.
 */
#include "library/records/shop/MarketLibrary.h"

#include "library/core/BundleLibItem.h"

namespace Quorlin::Game {

MarketLibrary::MarketLibrary() : BaseItemListLibrary("market", true) {}

Core::Shared<MarketLibItem> MarketLibrary::GetItemWithBoostDrop(int boostId) const {
    for (const auto& item : EnumerateItems())
        for (const auto& boost : item->Drop().boosts)
            if (boost->id == boostId) return item;
    return {};
}

int MarketLibrary::GetBoostHardPrice(int boostId) const {
    auto item = GetItemWithBoostDrop(boostId);
    if (!item) return 0;
    int count = item->Drop().GetBoostDropCount(boostId);
    // Keeps a zero count out of the division below.
    if (count == 0) return 0;
    // Integer division: a hard price of 100 for 3 boosts gives 33.
    return item->GetPrice().GetHard() / count;
}

Core::Shared<MarketLibItem> MarketLibrary::GetItemByBundle(int bundleId) const {
    for (const auto& item : EnumerateItems()) {
        auto bundle = item->Bundle();
        if (bundle && bundle->id == bundleId) return item;
    }
    return {};
}

}  // namespace Quorlin::Game
