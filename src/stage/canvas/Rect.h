#pragma once

#include <glm/vec2.hpp>

#include "stage/render/textures/Sprite.h"  // Rect

namespace Quorlin::Stage {

/// Where a rectangle sits inside its parent's rectangle: the result of anchors, pivot,
/// anchored position and size delta.
struct RectPlacement {
    Rect rect;           ///< the rectangle in its own local space (the pivot is the origin)
    glm::vec2 position;  ///< the local position of the pivot in the parent's local space
};

/// The anchoring maths shared by every rectangle. `parent` is the parent's rectangle in its
/// own local space (a zero rectangle at the origin for a root).
RectPlacement PlaceRect(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                        glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

}  // namespace Quorlin::Stage
