#pragma once

#include <optional>
#include <string>

namespace Quorlin::Game::StoreReceipt {

/// The store's purchase data inside a purchase receipt, {"Payload": "{\"json\": \"...\"}"}:
/// the inner "json" text, or none (and the error logged) when the receipt cannot be read.
std::optional<std::string> PurchaseData(const std::string& receipt);

}  // namespace Quorlin::Game::StoreReceipt
