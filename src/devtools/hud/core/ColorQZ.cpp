/*
 * Converts between colours and their hexadecimal texts. ToHex scales float channels to bytes,
 * while HexToColor checks the whole text against a pattern first, so the digit helpers can read
 * characters without checks of their own.
 */
#include "devtools/hud/core/ColorQZ.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include <fmt/format.h>

namespace Quorlin::Game::HUDDebug {
namespace {

// Clamping comes before scaling so that the result fits two hex digits; 0.5 gives 127.5, which
// rounds to 128, or "80".
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Expects a hex digit; other characters would give a meaningless value.
std::uint8_t Digit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return static_cast<std::uint8_t>(c - 'A' + 10);
}

std::uint8_t Pair(std::string_view digits, std::size_t at) {
    return static_cast<std::uint8_t>(Digit(digits[at]) * 16 + Digit(digits[at + 1]));
}

/// One digit read as the channel with that digit twice ("a" reads as "aa").
std::uint8_t Doubled(char c) { return static_cast<std::uint8_t>(Digit(c) * 17); }

}  // namespace

std::string ColorQZ::ToHex(Core::Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

bool ColorQZ::HexToColor(std::string_view hex, Color32& color) {
    static const std::regex pattern("^#?(?:[0-9a-fA-F]{3,4}){1,2}$");
    // Reset before the check, so a rejected text leaves no earlier colour behind.
    color = {};
    if (!std::regex_match(hex.begin(), hex.end(), pattern)) return false;
    // The match rules out an empty text, so front() has a character to read.
    if (hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() == 8) {
        color = {Pair(hex, 0), Pair(hex, 2), Pair(hex, 4), Pair(hex, 6)};
    } else if (hex.size() == 6) {
        color = {Pair(hex, 0), Pair(hex, 2), Pair(hex, 4), 255};
    } else {
        // Three, four or seven digits: the first three are one digit a channel.
        const std::uint8_t alpha = hex.size() == 4 ? Doubled(hex[3]) : std::uint8_t{255};
        color = {Doubled(hex[0]), Doubled(hex[1]), Doubled(hex[2]), alpha};
    }
    return true;
}

}  // namespace Quorlin::Game::HUDDebug
