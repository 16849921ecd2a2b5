#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/fields/Fields.h"

namespace Quorlin::Game::HUDDebug {

/// A colour of four 8-bit channels, as hexadecimal texts write it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// Colours to and from hexadecimal texts, for the developer widgets' coloured lines.
class ColorQZ {
public:
    /// "#RRGGBB" in upper case: each channel clamped to 0..1, times 255, rounded; alpha left out.
    static std::string ToHex(const Core::Color& color);
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the "#" optional; a short form doubles each
    /// digit, alpha 255 unless given). Anything else gives false and all four channels 0.
    static bool HexToColor(std::string_view hex, Color32& color);
};

}  // namespace Quorlin::Game::HUDDebug
