/*
 * Converts colours to hexadecimal text and back. Writing takes red, green and blue through
 * Channel; reading first matches the whole text against a pattern, then builds the bytes from
 * digit pairs or from single doubled digits. The digit helpers do no checking of their own, so the
 * pattern test must come first.
 */
#include "devtools/hud/extensions/ColorQZ.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

namespace Quorlin::Game::HUDDebug {

namespace {

constexpr float ChannelMax = 255.f;

// Clamping first keeps the result in 0..255, so it fits two hex digits: 0.5 gives 127.5, rounded
// to 128, written 80.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * ChannelMax)); }

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t Pair(std::string_view digits, std::size_t at) {
    return static_cast<std::uint8_t>(Digit(digits[at]) * 16 + Digit(digits[at + 1]));
}

// Times 17 repeats the digit: 'A' is 10, giving 170, which is AA.
std::uint8_t Doubled(char digit) { return static_cast<std::uint8_t>(Digit(digit) * 17); }

/// An optional "#" and groups of three or four digits, once or twice: 3, 4, 6, 7 or 8 digits in all.
bool IsHexColour(std::string_view text) {
    static const std::regex pattern("^#?(?:[0-9a-fA-F]{3,4}){1,2}$");
    return std::regex_match(text.begin(), text.end(), pattern);
}

}  // namespace

std::string ColorQZ::ToHex(const Core::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

bool ColorQZ::HexToColor(std::string_view hex, Color32& color) {
    // Cleared first, so a refused text leaves no old channel values.
    color = {};
    if (!IsHexColour(hex)) return false;
    std::string_view digits = hex;
    if (digits.front() == '#') digits.remove_prefix(1);
    if (digits.size() == 8) {
        color = {Pair(digits, 0), Pair(digits, 2), Pair(digits, 4), Pair(digits, 6)};
    } else if (digits.size() == 6) {
        color = {Pair(digits, 0), Pair(digits, 2), Pair(digits, 4), 255};
    } else {
        const std::uint8_t alpha = digits.size() == 4 ? Doubled(digits[3]) : std::uint8_t{255};
        color = {Doubled(digits[0]), Doubled(digits[1]), Doubled(digits[2]), alpha};
    }
    return true;
}

}  // namespace Quorlin::Game::HUDDebug
