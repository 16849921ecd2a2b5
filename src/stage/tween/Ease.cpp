/*
 * Computes easing curves from closed formulas. Evaluate settles which ease applies, clamps the
 * progress and then either works out the curve in place or passes it to the bounce, elastic or
 * power helper; EaseValue uses the result to blend two numbers. The only outside state read is the
 * default ease held by Tweens.
 */
#include "stage/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/tween/Tweens.h"

namespace Quorlin::Stage {
namespace {

constexpr float EasePi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own bounce. At t = 0.5 the second
// applies: t becomes 0.5 - 0.5455 = -0.0455, and 7.5625 * t * t + 0.75 gives about 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t, const EaseShape& shape) {
    // The exponential factor never reaches zero, so both ends are returned exactly instead of
    // slightly off.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float period = shape.period > 0 ? shape.period : (ease == Ease::InOutElastic ? 0.45f : EaseShape::DefaultPeriod);
    float amplitude = shape.amplitude;
    float shift;
    // An amplitude below 1 would push the argument of asin above 1 and yield NaN, so it is raised
    // to 1. A quarter period is what the other branch gives for amplitude 1, as asin(1) is half of
    // pi.
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        shift = period / (2 * EasePi) * std::asin(1 / amplitude);
    }
    auto wave = [&](float x) { return amplitude * std::sin((x - shift) * (2 * EasePi) / period); };
    if (ease == Ease::InElastic) return -std::exp2(10 * (t - 1)) * wave(t - 1);
    if (ease == Ease::OutElastic) return std::exp2(-10 * t) * wave(t) + 1;
    // Progress now runs from 0 to 2, with the in curve below 1 and the out curve from 1 on. Both
    // give 0.5 at the joint, so the halves meet.
    t *= 2;
    if (t < 1) return -0.5f * std::exp2(10 * (t - 1)) * wave(t - 1);
    return 0.5f * std::exp2(-10 * (t - 1)) * wave(t - 1) + 1;
}

float Power(float t, int n, int mode) {  // mode 0 in, 1 out, 2 in-out
    if (mode == 0) return std::pow(t, float(n));
    if (mode == 1) return 1 - std::pow(1 - t, float(n));
    // Each half covers half the range: with n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, float(n - 1)) * std::pow(t, float(n)) : 1 - std::pow(-2 * t + 2, float(n)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    if (ease == Ease::Unset) ease = Tweens::DefaultEase();
    // The default may itself be Unset, hence the second test with a fixed fallback.
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    t = std::clamp(t, 0.0f, 1.0f);
    float s = shape.overshoot;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * EasePi / 2);
        case Ease::OutSine:
            return std::sin(t * EasePi / 2);
        case Ease::InOutSine:
            return -(std::cos(EasePi * t) - 1) / 2;
        case Ease::InQuad:
            return Power(t, 2, 0);
        case Ease::OutQuad:
            return Power(t, 2, 1);
        case Ease::InOutQuad:
            return Power(t, 2, 2);
        case Ease::InCubic:
            return Power(t, 3, 0);
        case Ease::OutCubic:
            return Power(t, 3, 1);
        case Ease::InOutCubic:
            return Power(t, 3, 2);
        case Ease::InQuart:
            return Power(t, 4, 0);
        case Ease::OutQuart:
            return Power(t, 4, 1);
        case Ease::InOutQuart:
            return Power(t, 4, 2);
        case Ease::InQuint:
            return Power(t, 5, 0);
        case Ease::OutQuint:
            return Power(t, 5, 1);
        case Ease::InOutQuint:
            return Power(t, 5, 2);
        case Ease::InExpo:
            // The formula gives 2^-10 at t = 0, so the start is forced to exactly 0; OutExpo does
            // the same for its end.
            return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5 below, and k enlarges the overshoot for it: the default
            // 1.70158 becomes about 2.595.
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
            u -= 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, shape);
        case Ease::InBounce:
            // The in curve is the out curve turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is none of the enumerators; it then acts as Linear.
    return t;
}

// Takes no shape, so back and elastic eases use the default one. From 10 to 20 with OutQuad, t =
// 0.5 evaluates to 0.75 and gives 17.5.
float EaseValue(Ease ease, float from, float to, float t) { return from + (to - from) * Evaluate(ease, t); }

}  // namespace Quorlin::Stage
