#pragma once

#include <glm/vec2.hpp>

namespace Quorlin::Stage {

/// An axis-aligned rectangle in canvas units, y up: a corner (x, y) and a size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside, so a tap on a button's border still lands.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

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
