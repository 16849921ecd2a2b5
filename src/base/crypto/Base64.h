#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/crypto/Bytes.h"

namespace Quorlin::Core::Base64 {

/// The standard alphabet with '=' padding.
std::string Encode(ByteView bytes);
inline std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
/// Strict: nothing for characters outside the alphabet, whitespace, a length that is not a
/// multiple of four, misplaced padding or stray bits in the last character.
std::optional<Bytes> Decode(std::string_view text);

}  // namespace Quorlin::Core::Base64
