#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Where the tutorial's pointers go on the interface canvas.
struct TutorialToolsPlacement {
    /// The centre of the object's rectangle in world space: the midpoint of its lower-left and
    /// upper-right corners.
    static glm::vec3 RectCentre(const Core::Ref<Stage::Node>& guiObject);
    /// The interface canvas's size in its own units: its pixel size over its scale factor.
    static glm::vec2 CanvasSize();
    /// The interface canvas's scale factor (1 without a canvas).
    static float CanvasScale();
};

}  // namespace Quorlin::Game
