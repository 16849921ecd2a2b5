/*
 * Wraps the standard maths functions and rounds their results: roots and trigonometry go through
 * `TruncateFloat`, integer results through a rounding step before the cast.
 */
#include "engine/core/M3Math.h"

#include <cmath>

#include "base/Rounding.h"

namespace Quorlin::Engines::M3Math {

int Round(float value) { return static_cast<int>(Core::RoundHalfEven(static_cast<double>(value))); }

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

// A bare cast would cut towards zero: -1.5 must give -2 here, not -1.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

float TruncateFloat(double value) {
    // Rounds, despite the name: the root of 3 scales to 17320.508, becomes 17321 and returns
    // 1.7321.
    const double scaled = Core::RoundHalfEven(value * TRUNCATE_SCALE);
    return static_cast<float>(scaled) / static_cast<float>(TRUNCATE_SCALE);
}

float Sqrt(float value) { return TruncateFloat(std::sqrt(static_cast<double>(value))); }

int Pow(int x, int y) {
    // Rounded before the cast, so a power that comes out slightly below a whole number is not cut
    // to the one beneath; 2 to the -1 gives 0.
    return static_cast<int>(Core::RoundHalfEven(std::pow(static_cast<double>(x), static_cast<double>(y))));
}

float Sin(float value) { return TruncateFloat(std::sin(static_cast<double>(value))); }
float Cos(float value) { return TruncateFloat(std::cos(static_cast<double>(value))); }
float Tan(float value) { return TruncateFloat(std::tan(static_cast<double>(value))); }
float Asin(float value) { return TruncateFloat(std::asin(static_cast<double>(value))); }
float Acos(float value) { return TruncateFloat(std::acos(static_cast<double>(value))); }
float Atan(float value) { return TruncateFloat(std::atan(static_cast<double>(value))); }
// The vertical part comes first and the angle is in radians: (1, 1) gives 0.7854.
float Atan2(float dy, float dx) { return TruncateFloat(std::atan2(static_cast<double>(dy), static_cast<double>(dx))); }

float Dist(float d1, float d2) { return Sqrt(d1 * d1 + d2 * d2); }

}  // namespace Quorlin::Engines::M3Math
