#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Fields.h"

namespace Quorlin::Game::HUDDebug {

/// A colour of four 8-bit channels, as hexadecimal colour texts spell it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// Colour texts of the developer tools' rich-text labels.
class ColorQZ {
public:
    /// "#RRGGBB" in upper case: each channel clamped to 0..1, times 255, rounded; alpha left out.
    static std::string ToHex(Core::Color color);
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the "#" optional). False, with all four
    /// channels 0, for any other text.
    static bool HexToColor(std::string_view hex, Color32& color);
};

}  // namespace Quorlin::Game::HUDDebug
