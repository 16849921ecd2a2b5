#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quorlin::Stage {
class RectTransform;
}

namespace Quorlin::Core {

/// Places world points on a screen-space canvas.
class UiCanvasHelper {
public:
    /// `worldPosition` seen by the main camera, as a position on `canvas` relative to its centre
    /// in canvas units (the canvas spans its size delta). The origin when there is no main camera.
    static glm::vec2 WorldToCanvasPoint(const Stage::RectTransform& canvas, glm::vec3 worldPosition);
};

}  // namespace Quorlin::Core
