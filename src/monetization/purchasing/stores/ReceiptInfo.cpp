/*
 * Takes the purchase data text out of a receipt, parses it as a tree and copies seven members as
 * text. If either of the first two steps fails, the members stay empty and IsRead() stays false.
 */
#include "monetization/purchasing/stores/ReceiptInfo.h"

#include "base/fields/Json.h"
#include "framework/Debug.h"
#include "net/StoreReceipt.h"

namespace Quorlin::Game {
namespace {

// Text comes back without quotes, null as an empty string, and other kinds as JSON: the boolean
// true gives "true".
std::string AsText(const Core::FieldTree& value) {
    switch (value.GetKind()) {
        case Core::FieldTree::Kind::Null:
            return {};
        case Core::FieldTree::Kind::Text:
            return value.Text();
        default:
            return Core::Json::WriteTree(value);
    }
}

}  // namespace

void ReceiptInfo::JsonData::Bind(Core::Fields& fields) {
    FIELDS(fields, autoRenewing, orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken);
}

ReceiptInfo::ReceiptInfo(const std::string& receipt) {
    auto data = StoreReceipt::PurchaseData(receipt);
    if (!data) return;
    auto tree = Core::Json::ParseTree(*data);
    if (!tree || tree->GetKind() != Core::FieldTree::Kind::Map) {
        StoreReceipt::LogUnreadable(receipt);
        return;
    }
    // An absent member reads as empty, so IsRead() can be true while `purchaseToken` is empty.
    auto member = [&](std::string_view key) {
        const auto* value = tree->Find(key);
        return value ? AsText(*value) : std::string();
    };
    // Filled by position, so the order must match the declaration of JsonData.
    _json = {member("autoRenewing"), member("orderId"),       member("packageName"),  member("productId"),
             member("purchaseTime"), member("purchaseState"), member("purchaseToken")};
    _read = true;
}

}  // namespace Quorlin::Game
