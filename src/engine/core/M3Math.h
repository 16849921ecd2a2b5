#pragma once

namespace Quorlin::Engines {

/// Arithmetic whose results do not depend on the platform: roots and angles are cut to four
/// decimal places, rounding goes half to even.
namespace M3Math {

inline constexpr float SQRT_2 = 1.4142f;
inline constexpr float PI = 3.1416f;
/// Results of roots and trigonometry keep this many decimals.
inline constexpr double TRUNCATE_SCALE = 10000.0;

inline float Abs(float value) { return value < 0 ? -value : value; }
inline int Abs(int value) { return value < 0 ? -value : value; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }
inline bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }
inline float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

/// Half to even: 0.5 gives 0, 1.5 gives 2, -2.5 gives -2.
int Round(float value);
int Ceil(float value);
int Floor(float value);
/// value x 10000 rounded half to even, divided by 10000 in single precision.
float TruncateFloat(double value);
float Sqrt(float value);
int Pow(int x, int y);
float Sin(float value);
float Cos(float value);
float Tan(float value);
float Asin(float value);
float Acos(float value);
float Atan(float value);
float Atan2(float dy, float dx);
/// Sqrt of d1 x d1 + d2 x d2, the sum taken in single precision.
float Dist(float d1, float d2);

}  // namespace M3Math
}  // namespace Quorlin::Engines
