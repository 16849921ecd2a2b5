#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorlin::Game {

/// A store receipt split into the purchase data and its signature. A receipt that cannot be read
/// logs "Could not parse receipt: " (without the receipt) and keeps both empty.
class GooglePurchaseData {
public:
    /// The members of the purchase data that the billing history and the bank event use.
    struct GoogleInAppPurchase {
        std::string orderId;
        std::string productId;
        /// Milliseconds.
        std::int64_t purchaseTime = 0;
    };

    explicit GooglePurchaseData(const std::string& receipt);

    std::string inAppPurchaseData;
    std::string inAppDataSignature;

    /// The purchase read from `inAppPurchaseData`, none when it cannot be read.
    std::optional<GoogleInAppPurchase> Purchase() const;
};

}  // namespace Quorlin::Game
