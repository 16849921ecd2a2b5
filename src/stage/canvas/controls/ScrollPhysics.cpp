/*
 * Moves a single scroll axis by plain arithmetic on its own fields. While a finger holds the
 * content, DragTo turns the wanted position into the shown one and TrackDrag builds up a velocity;
 * once it is let go, Step spends that velocity frame by frame. Both sides find the ends through
 * Overshoot, whose signed result is the correction to add.
 */
#include "stage/canvas/controls/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace Quorlin::Stage {

namespace {

/// Below this speed (units per second) the content is at rest.
constexpr float RestSpeed = 1.0f;
/// How quickly the measured drag velocity follows the finger, per second.
constexpr float DragVelocityFollow = 10.0f;
/// The rubber band's stiffness: the larger, the less an elastic end gives.
constexpr float RubberStiffness = 0.55f;

// Approaches viewLength but never reaches it: a pull of 50 in a view of 100 gives 100 * (1 - 1 /
// 1.275), about 21.6.
float Rubber(float overStretch, float viewLength) {
    if (viewLength <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::abs(overStretch) * RubberStiffness / viewLength + 1.0f)) * viewLength * sign;
}

/// A critically damped spring towards `target`, reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

float ScrollAxis::Overshoot(float position, float low, float high) {
    if (high < low) high = low;
    if (position < low) return low - position;
    if (position > high) return high - position;
    return 0;
}

float ScrollAxis::DragTo(float target, float low, float high) const {
    const float overshoot = Overshoot(target, low, high);
    if (overshoot == 0 || movement == ScrollMovement::Unrestricted) return target;
    if (movement == ScrollMovement::Clamped) return target + overshoot;
    // The first two terms give the edge itself. Overshoot points back inside, so subtracting its
    // rubber value leaves the content outside: 50 past `high` in a view of 100 shows as about
    // `high` + 21.6.
    return target + overshoot - Rubber(overshoot, viewLength);
}

void ScrollAxis::Step(float dt, float low, float high) {
    if (dt <= 0) return;
    const float overshoot = Overshoot(position, low, high);
    if (movement == ScrollMovement::Elastic && overshoot != 0) {
        position = SmoothDamp(position, position + overshoot, velocity, elasticity, dt);
        if (std::abs(velocity) < RestSpeed) velocity = 0;
        // The spring only nears the edge, so the last hundredth is closed in one go.
        if (std::abs(Overshoot(position, low, high)) < 0.01f) position += Overshoot(position, low, high);
        return;
    }
    if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second.
        velocity *= std::pow(decelerationRate, dt);
        if (std::abs(velocity) < RestSpeed) velocity = 0;
        position += velocity * dt;
    } else {
        velocity = 0;
    }
    if (movement == ScrollMovement::Clamped) {
        const float out = Overshoot(position, low, high);
        if (out != 0) {
            position += out;
            velocity = 0;
        }
    }
}

void ScrollAxis::TrackDrag(float previous, float dt) {
    if (dt <= 0) return;
    const float measured = (position - previous) / dt;
    // The cap keeps a long frame from carrying the velocity past the measured one.
    velocity += (measured - velocity) * std::min(1.0f, dt * DragVelocityFollow);
}

}  // namespace Quorlin::Stage
