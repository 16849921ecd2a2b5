#include "base/Rounding.h"

#include <cmath>

namespace Quorlin::Core {
namespace {

/// Ties to even whatever rounding mode the thread is in.
double NearestEven(double value) {
    double floor = std::floor(value);
    double rest = value - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals <= 0) return NearestEven(value);
    if (decimals > 15) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    if (std::fabs(scaled) >= 4503599627370496.0) return value;  // 2^52: no fraction left to round
    return NearestEven(scaled) / scale;
}

float RoundHalfEven(float value, int decimals) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(value), decimals));
}

}  // namespace Quorlin::Core
