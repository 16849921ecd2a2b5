#include "device/desktop/StorePrices.h"

#include <cctype>
#include <cmath>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"

namespace Quorlin::Device {
namespace {

// Three capital letters, as ISO 4217 writes a currency.
bool IsCurrencyCode(const std::string& text) {
    if (text.size() != 3) return false;
    for (const char c : text)
        if (!std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<double> AmountOf(const Core::FieldTree& value) {
    using Kind = Core::FieldTree::Kind;
    double amount = 0;
    switch (value.GetKind()) {
        case Kind::Int:
            amount = static_cast<double>(value.Int());
            break;
        case Kind::UInt:
            amount = static_cast<double>(value.UInt());
            break;
        case Kind::Double:
            amount = value.Double();
            break;
        default:
            return std::nullopt;
    }
    if (!std::isfinite(amount) || amount < 0) return std::nullopt;
    return amount;
}

}  // namespace

StorePrices StorePrices::Parse(std::string_view text, const std::string& source) {
    StorePrices prices;
    std::string error;
    const auto tree = Core::Json::ParseTree(text, &error);
    if (!tree || tree->GetKind() != Core::FieldTree::Kind::Map) {
        Core::Log::Warning("store prices {}: {}; every product keeps the default price", source,
                           tree ? "not one object" : error);
        return prices;
    }
    if (const auto* currency = tree->Members().Find("currency")) {
        if (currency->GetKind() == Core::FieldTree::Kind::Text && IsCurrencyCode(currency->Text()))
            prices._currency = currency->Text();
        else
            Core::Log::Warning("store prices {}: the currency is no three-letter code; {} is used", source,
                               DefaultCurrency);
    }
    const auto* list = tree->Members().Find("prices");
    if (!list || list->GetKind() != Core::FieldTree::Kind::Map) {
        Core::Log::Warning("store prices {}: no \"prices\" object; every product keeps the default price", source);
        return prices;
    }
    for (const auto& [productId, value] : list->Members()) {
        const auto amount = AmountOf(value);
        if (productId.empty() || !amount) {
            Core::Log::Warning("store prices {}: \"{}\" has no price of zero or more; it keeps the default price",
                               source, productId);
            continue;
        }
        prices._amounts.insert_or_assign(productId, *amount);
    }
    return prices;
}

StorePrices StorePrices::ReadShipped(const std::string& contentFolder) {
    const std::string path = contentFolder + "/" + ShippedFile;
    if (!Core::Files::Exists(path)) return {};
    std::string text;
    if (const auto read = Core::Files::Read(path, text); !read.Ok()) {
        Core::Log::Warning("store prices: cannot read {}", path);
        return {};
    }
    return Parse(text, path);
}

std::optional<StorePrices::Price> StorePrices::Find(const std::string& productId) const {
    const auto found = _amounts.find(productId);
    if (found == _amounts.end()) return std::nullopt;
    return Price{found->second, _currency};
}

}  // namespace Quorlin::Device
