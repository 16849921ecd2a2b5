#pragma once

#include <optional>
#include <string>

namespace Quorlin::Game::StoreReceipt {

/// The payload of a purchase receipt: the store's purchase data and its signature.
struct ReceiptPayload {
    std::string json;
    std::string signature;
};

/// The payload of a purchase receipt, {"Payload": "{\"json\": \"...\", \"signature\": \"...\"}"}, or
/// none (and the error logged) when the receipt cannot be read.
std::optional<ReceiptPayload> ReadPayload(const std::string& receipt);

/// Logs "Could not parse receipt: " for a receipt that cannot be read. The receipt itself is not
/// written: it carries the purchase token, which must not reach the log or the error reports.
void LogUnreadable(const std::string& receipt);

/// The store's purchase data inside a purchase receipt, {"Payload": "{\"json\": \"...\"}"}:
/// the inner "json" text, or none (and the error logged) when the receipt cannot be read.
std::optional<std::string> PurchaseData(const std::string& receipt);

}  // namespace Quorlin::Game::StoreReceipt
