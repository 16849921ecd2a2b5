#include "net/StoreReceipt.h"

#include "base/Fields.h"
#include "base/Json.h"
#include "framework/Debug.h"

namespace Quorlin::Game::StoreReceipt {
namespace {

struct Receipt {
    std::string Payload;
    void Bind(Core::Fields& fields) { FIELDS(fields, Payload); }
};

struct Payload {
    std::string json;
    void Bind(Core::Fields& fields) { FIELDS(fields, json); }
};

}  // namespace

std::optional<std::string> PurchaseData(const std::string& receipt) {
    Receipt outer;
    Payload inner;
    if (!Core::Json::FromJson(receipt, outer) || !Core::Json::FromJson(outer.Payload, inner)) {
        Core::Debug::LogError("Could not parse receipt: " + receipt);
        return std::nullopt;
    }
    return inner.json;
}

}  // namespace Quorlin::Game::StoreReceipt
