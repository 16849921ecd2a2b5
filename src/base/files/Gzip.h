#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/crypto/Bytes.h"

namespace Quorlin::Core::Gzip {

/// A gzip stream (RFC 1952) of `data`; level 1 (fast) to 9 (small), 6 by default.
Bytes Compress(ByteView data, int level = 6);

/// The data of one gzip stream, or nothing with the reason in `error`: a corrupt or truncated
/// stream, data after its end, or an output larger than `maxSize` (a guard against bombs).
std::optional<Bytes> Decompress(ByteView stream, std::size_t maxSize, std::string* error = nullptr);

}  // namespace Quorlin::Core::Gzip
