#include "devtools/hud/extensions/ColorQZ.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace Quorlin::Game::HUDDebug {

namespace {

constexpr float ChannelMax = 255.f;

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

std::uint8_t Doubled(char digit) { return static_cast<std::uint8_t>(Digit(digit) * 17); }

/// Groups of three or four digits, once or twice: 3, 4, 6, 7 or 8 digits in all.
bool IsHexColour(std::string_view digits) {
    const std::size_t n = digits.size();
    const bool lengthFits = (n >= 3 && n <= 4) || (n >= 6 && n <= 8);
    return lengthFits && std::all_of(digits.begin(), digits.end(), [](char c) { return Digit(c) >= 0; });
}

}  // namespace

std::string ColorQZ::ToHex(const Core::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

bool ColorQZ::HexToColor(std::string_view hex, Color32& color) {
    color = {};
    std::string_view digits = hex;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    if (!IsHexColour(digits)) return false;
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
