#pragma once

namespace Quorlin::Engines {

/// A left shift for hash codes that wraps instead of overflowing, whatever the sign.
constexpr int HashShift(int value, int bits) { return static_cast<int>(static_cast<unsigned>(value) << bits); }

}  // namespace Quorlin::Engines
