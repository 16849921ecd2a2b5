#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/shop/BankLibItem.h"

namespace Quorlin::Game {

/// The bank packs and special offers; a pack without a store product is refused.
class BankLibrary : public BaseItemListLibrary<BankLibrary, BankLibItem> {
public:
    BankLibrary();

    /// A new list of the records of that type, in library order.
    std::vector<Core::Shared<BankLibItem>> GetItemsByType(BankType type) const;
    /// The first record whose store product id equals it exactly, or absent.
    Core::Shared<BankLibItem> GetItemByStoreId(const std::string& storeId) const;

protected:
    bool SupportsValidation() const override { return true; }
    bool TestItemIsValid(BankLibItem& item) override;
};

}  // namespace Quorlin::Game
