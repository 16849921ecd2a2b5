/*
 * Turns a market item's stored ids and lists into linked records, a price and a reward set.
 * PostLoad hands the ids to the links and drops the built values, so the getters rebuild from the
 * fields just loaded.
 */
#include "library/records/shop/MarketLibItem.h"

#include "library/core/BundleLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

void MarketLibItem::PostLoad() {
    _builtPrice.reset();
    _builtDrop.reset();
    _bundleLink.SetId(_bundle);
    _next.SetId(_nextItem);
}

const Game::Price& MarketLibItem::GetPrice() const { return BuiltOnce(_builtPrice, _price); }

const Game::Drops& MarketLibItem::Drop() const { return BuiltOnce(_builtDrop, _drop); }

Core::Shared<BundleLibItem> MarketLibItem::Bundle() const { return _bundleLink.Get(); }

Core::Shared<MarketLibItem> MarketLibItem::Next() const { return _next.Get(); }

}  // namespace Quorlin::Game
