/*
 * Makes random identifiers and converts them to and from dashed hex text.
 */
#include "base/Guid.h"

#include "base/Random.h"
#include "base/crypto/Bytes.h"

namespace Quorlin::Core {

Guid Guid::New() {
    Guid guid;
    Random::Fill(guid._bytes);
    // Keeps the low four bits and sets the high four to 4: 0xAB becomes 0x4B.
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40);  // version 4
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

std::string Guid::ToString() const {
    std::string hex = ToHex(_bytes);
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
           hex.substr(20);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Dashes sit only at these indices, and the groups between them have even lengths, so a
        // digit pair never straddles a dash or the end; the 32 digits fill exactly 16 bytes.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i++] != '-') return std::nullopt;
            continue;
        }
        int pair = 0;
        for (int k = 0; k < 2; ++k, ++i) {
            int v = HexDigit(text[i]);
            if (v < 0) return std::nullopt;
            // The high digit comes first: "3f" gives 3 * 16 + 15 = 63.
            pair = pair * 16 + v;
        }
        guid._bytes[byte++] = static_cast<std::uint8_t>(pair);
    }
    return guid;
}

}  // namespace Quorlin::Core
