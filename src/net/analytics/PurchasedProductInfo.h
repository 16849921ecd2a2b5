#pragma once

#include <string>

namespace Quorlin::Game {

/// A completed store purchase as the purchase report of analytics reads it. The store layer fills
/// it when a purchase completes.
struct PurchasedProductInfo {
    std::string TransactionId;
    std::string PurchaseToken;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
    /// The store receipt text; its inner purchase data carries the order id.
    std::string Receipt;
    std::string PurchaseId;
};

}  // namespace Quorlin::Game
