#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Game {

/// The struck-through price of an offer: the store's numeric price times the bank item's price
/// factor, followed directly by the currency part of the store's price text ("7.5$").
struct OldPrice {
    /// The store's price text without its digits and punctuation: letters, symbols and spaces stay.
    static std::string CurrencyPart(std::string_view priceText);
    /// The price times the factor, to the cent, in the shortest plain-digit text (never an
    /// exponent, no trailing zeros: "7.5"), then the currency part.
    static std::string Text(float storePrice, float priceFactor, std::string_view priceText);
};

}  // namespace Quorlin::Game
