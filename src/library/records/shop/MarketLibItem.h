#pragma once

#include <optional>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"
#include "library/rewards/Drops.h"
#include "library/rewards/Price.h"

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;
class MarketLibrary;

/// An item of the in-game market: what it costs, what it gives, and the item that follows it.
class MarketLibItem : public BaseLibItem {
public:
    /// The price of the stored price records, built on first use and kept.
    const Game::Price& GetPrice() const;
    /// The reward set of the stored drop records, built on first use and kept.
    const Game::Drops& Drop() const;
    /// The item's bundle record and the next market item, each looked up until found.
    Core::Shared<BundleLibItem> Bundle() const;
    Core::Shared<MarketLibItem> Next() const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, _price, _drop, _bundle, _nextItem);
    }

private:
    PriceDataList _price;
    DropDataList _drop;
    int _bundle = 0;
    int _nextItem = 0;
    mutable std::optional<Game::Price> _builtPrice;
    mutable std::optional<Game::Drops> _builtDrop;
    LibLink<BundleLibrary, BundleLibItem> _bundleLink{LibLink<BundleLibrary, BundleLibItem>::Keep::OnceFound};
    LibLink<MarketLibrary, MarketLibItem> _next{LibLink<MarketLibrary, MarketLibItem>::Keep::OnceFound};
};

}  // namespace Quorlin::Game
