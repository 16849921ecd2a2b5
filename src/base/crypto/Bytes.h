#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Core {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
inline std::string AsText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

/// Lower-case hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);
/// The value of one hexadecimal digit of either case, or -1.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace Quorlin::Core
