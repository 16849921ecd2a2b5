#pragma once

#include <cstdint>
#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// One store transaction as the store layer describes it: read by the purchase report of
/// analytics and kept in the pending payment of the save.
struct PurchasedProductInfo {
    /// The store product's definition id.
    std::string Id;
    /// The store product's store-specific id.
    std::string StoreId;
    std::string TransactionId;
    /// Never filled.
    std::int32_t OrderId = 0;
    /// Empty when the receipt is empty; set, it marks a purchase as paid.
    std::string PurchaseToken;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
    /// The store receipt text; its inner purchase data carries the order id.
    std::string Receipt;
    std::string PurchaseId;

    void Bind(Core::Fields& fields) {
        FIELDS(fields, Id, StoreId, TransactionId, OrderId, PurchaseToken, IsoCurrencyCode, LocalizedPrice, Receipt,
               PurchaseId);
    }
    bool operator==(const PurchasedProductInfo&) const = default;
};

}  // namespace Quorlin::Game
