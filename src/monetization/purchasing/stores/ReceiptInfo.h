#pragma once

#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// The store's purchase data read from a receipt: {"Payload": "{\"json\": \"<data>\"}"}. A receipt
/// that cannot be read logs "Could not parse receipt: " (without the receipt) and leaves every member empty.
class ReceiptInfo {
public:
    /// The purchase data, every member kept as text.
    struct JsonData {
        std::string autoRenewing;
        std::string orderId;
        std::string packageName;
        std::string productId;
        std::string purchaseTime;
        std::string purchaseState;
        std::string purchaseToken;
        void Bind(Core::Fields& fields);
    };

    explicit ReceiptInfo(const std::string& receipt);

    const JsonData& Json() const { return _json; }
    /// The three steps of reading succeeded.
    bool IsRead() const { return _read; }

private:
    JsonData _json;
    bool _read = false;
};

}  // namespace Quorlin::Game
