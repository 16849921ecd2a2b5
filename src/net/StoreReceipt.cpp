/*
 * Unpacks a purchase receipt in two JSON passes, since the outer Payload field is itself JSON kept
 * as text. If either pass fails, ReadPayload logs the receipt's size and gives none, and
 * PurchaseData hands that result on without logging again.
 */
#include "net/StoreReceipt.h"

#include "base/fields/Fields.h"
#include "base/fields/Json.h"
#include "framework/Debug.h"

namespace Quorlin::Game::StoreReceipt {
namespace {

struct Receipt {
    std::string Payload;
    void Bind(Core::Fields& fields) { FIELDS(fields, Payload); }
};

struct Payload {
    std::string json;
    std::string signature;
    void Bind(Core::Fields& fields) { FIELDS(fields, json, signature); }
};

}  // namespace

void LogUnreadable(const std::string& receipt) {
    Core::Debug::LogError("Could not parse receipt: " + std::to_string(receipt.size()) + " bytes, not shown");
}

std::optional<ReceiptPayload> ReadPayload(const std::string& receipt) {
    Receipt outer;
    Payload inner;
    // The inner text is parsed only once the outer receipt has been read.
    if (!Core::Json::FromJson(receipt, outer) || !Core::Json::FromJson(outer.Payload, inner)) {
        LogUnreadable(receipt);
        return std::nullopt;
    }
    return ReceiptPayload{inner.json, inner.signature};
}

std::optional<std::string> PurchaseData(const std::string& receipt) {
    auto payload = ReadPayload(receipt);
    return payload ? std::optional<std::string>(payload->json) : std::nullopt;
}

}  // namespace Quorlin::Game::StoreReceipt
