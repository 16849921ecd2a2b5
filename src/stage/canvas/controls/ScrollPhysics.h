#pragma once

namespace Quorlin::Stage {

/// How a scroll view treats its content at the ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// The motion of one scroll axis, free of the scene so it can be stepped in tables. A position
/// is the content's offset; `low` and `high` bound where it may rest.
struct ScrollAxis {
    float position = 0;
    float velocity = 0;  ///< units per second

    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  ///< seconds the spring takes back to the edge
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< share of the velocity left after one second
    float viewLength = 0;             ///< for the rubber band of an elastic drag

    /// How far the position lies outside [low, high]; adding it brings the content back in.
    static float Overshoot(float position, float low, float high);
    /// The position while a finger drags the content to `target` (rubber band or clamp at the ends).
    float DragTo(float target, float low, float high) const;
    /// One frame of free motion after release: spring back, coast or stop.
    void Step(float dt, float low, float high);
    /// Velocity measured while dragging, smoothed over frames.
    void TrackDrag(float previous, float dt);
    bool Moving() const { return velocity != 0; }
};

}  // namespace Quorlin::Stage
