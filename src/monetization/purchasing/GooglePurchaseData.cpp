/*
 * Unwraps a Google receipt in two stages. The constructor parses the outer JSON, whose Payload is
 * itself JSON text, and keeps the purchase text and its signature as strings. Purchase() parses
 * that text only when asked, so a receipt that failed to parse shows up there as an empty result.
 */
#include "monetization/purchasing/GooglePurchaseData.h"

#include "base/Fields.h"
#include "base/Json.h"
#include "framework/Debug.h"

namespace Quorlin::Game {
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

struct Purchase {
    std::string orderId;
    std::string productId;
    std::int64_t purchaseTime = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, orderId, productId, purchaseTime); }
};

}  // namespace

GooglePurchaseData::GooglePurchaseData(const std::string& receipt) {
    Receipt outer;
    Payload inner;
    if (!Core::Json::FromJson(receipt, outer) || !Core::Json::FromJson(outer.Payload, inner)) {
        Core::Debug::LogError("Could not parse receipt: " + receipt);
        return;
    }
    inAppPurchaseData = inner.json;
    inAppDataSignature = inner.signature;
}

std::optional<GooglePurchaseData::GoogleInAppPurchase> GooglePurchaseData::Purchase() const {
    if (inAppPurchaseData.empty()) return std::nullopt;
    // The word struct is needed: inside this method the plain name Purchase finds the method
    // itself, not the type above.
    struct Purchase read;
    if (!Core::Json::FromJson(inAppPurchaseData, read)) return std::nullopt;
    return GoogleInAppPurchase{read.orderId, read.productId, read.purchaseTime};
}

}  // namespace Quorlin::Game
