#pragma once

namespace Quorlin::Core {

/// Rounds to `decimals` places with ties to the even neighbour (banker's rounding), for values
/// the game computes: 0.5 → 0, 1.5 → 2, 2.5 → 2. Displayed numbers round half away from zero
/// in Format instead.
double RoundHalfEven(double value, int decimals = 0);
float RoundHalfEven(float value, int decimals = 0);

}  // namespace Quorlin::Core
