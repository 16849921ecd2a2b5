#pragma once

#include <glm/vec2.hpp>

namespace Quorlin::Stage {

/// One finger on the screen, in window pixels with y down. The mouse is finger 0.
struct Finger {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};   ///< movement during this frame
    glm::vec2 start{0.0f};   ///< where it went down
    double startTime = 0.0;  ///< real seconds when it went down
    bool down = false;       ///< went down this frame
    bool up = false;         ///< lifted this frame (still listed for this one frame)
    bool dragging = false;   ///< has moved further than a tap allows since it went down

    bool IsHeld() const { return !up; }
};

/// A finger that went down and up again without moving further than a tap allows.
struct Tap {
    int fingerId = 0;
    glm::vec2 position{0.0f};
};

/// The four directions of a swipe; None for an exact diagonal or no movement.
enum class SwipeDirection { None, Up, Right, Down, Left };

/// A quick stroke, raised when its finger lifts.
struct Swipe {
    int fingerId = 0;
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    glm::vec2 delta{0.0f};  ///< end - start, window pixels, y down
    float speed = 0.0f;     ///< pixels per second, averaged over the stroke
    SwipeDirection direction = SwipeDirection::None;
};

/// The direction of a movement given in window pixels (y down): the larger axis wins;
/// an exact diagonal or no movement has none.
SwipeDirection DirectionOf(glm::vec2 windowDelta);

}  // namespace Quorlin::Stage
