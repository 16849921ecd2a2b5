/*
 * Splits a store receipt into purchase JSON and signature once, in the constructor; Purchase()
 * then parses the JSON anew on each call. An unreadable payload leaves both strings empty, which
 * Purchase() answers with none.
 */
#include "monetization/purchasing/stores/GooglePurchaseData.h"

#include "base/fields/Fields.h"
#include "base/fields/Json.h"
#include "net/StoreReceipt.h"

namespace Quorlin::Game {
namespace {

struct Purchase {
    std::string orderId;
    std::string productId;
    std::int64_t purchaseTime = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, orderId, productId, purchaseTime); }
};

}  // namespace

GooglePurchaseData::GooglePurchaseData(const std::string& receipt) {
    auto payload = StoreReceipt::ReadPayload(receipt);
    if (!payload) return;
    inAppPurchaseData = payload->json;
    inAppDataSignature = payload->signature;
}

std::optional<GooglePurchaseData::GoogleInAppPurchase> GooglePurchaseData::Purchase() const {
    if (inAppPurchaseData.empty()) return std::nullopt;
    // The `struct` keyword is needed: inside this method the plain name finds the method
    // Purchase() first.
    struct Purchase read;
    if (!Core::Json::FromJson(inAppPurchaseData, read)) return std::nullopt;
    return GoogleInAppPurchase{read.orderId, read.productId, read.purchaseTime};
}

}  // namespace Quorlin::Game
