#include "offers/ui/OldPrice.h"

#include <charconv>
#include <cmath>

namespace Quorlin::Game {

namespace {
// Punctuation among the ASCII characters; the symbols among them ($ + < = > ^ ` | ~) are not
// punctuation and stay, as do letters, spaces and every character beyond ASCII.
constexpr std::string_view kPunctuation = "!\"#%&'()*,-./:;?@[\\]_{}";
}  // namespace

std::string OldPrice::CurrencyPart(std::string_view priceText) {
    std::string part;
    for (char c : priceText) {
        if ((c >= '0' && c <= '9') || kPunctuation.find(c) != std::string_view::npos) continue;
        part += c;
    }
    return part;
}

std::string OldPrice::Text(float storePrice, float priceFactor, std::string_view priceText) {
    // To the cent: the single-precision product of 1.99 and 1.5 would otherwise read "2.9850001".
    const double cents = std::round(static_cast<double>(storePrice) * static_cast<double>(priceFactor) * 100.0);
    // Plain digits however round the number: the shortest form alone writes 100000 as "1e+05".
    // Room for the largest finite number written out in full.
    char buffer[512];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, cents / 100.0, std::chars_format::fixed);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    return text + CurrencyPart(priceText);
}

}  // namespace Quorlin::Game
