#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Device {

/// The price list of the desktop store: what it asks for each store product id, in one currency.
/// The shipped content carries it as "store/prices.json":
///     {"currency": "USD", "prices": {"lumora.store.crystals.1": 0.99, ...}}
class StorePrices {
public:
    static constexpr const char* ShippedFile = "store/prices.json";
    static constexpr const char* DefaultCurrency = "USD";

    struct Price {
        double amount = 0;
        std::string currency;
    };

    /// Reads a price list. An entry that is no price (not a number, negative) is left out, and a
    /// currency that is no ISO code gives way to the default one, each with a warning that names it.
    /// `source` names the list in those warnings.
    static StorePrices Parse(std::string_view text, const std::string& source);
    /// Reads the list of a shipped content folder; none when the folder has no list.
    static StorePrices ReadShipped(const std::string& contentFolder);

    /// The price of a product; none for a product the list does not name.
    std::optional<Price> Find(const std::string& productId) const;
    std::size_t Size() const { return _amounts.size(); }

private:
    std::string _currency = DefaultCurrency;
    std::map<std::string, double, std::less<>> _amounts;
};

}  // namespace Quorlin::Device
