/*
 * Reduces rectangles to world-space boxes in x and y, ignoring z, and compares those boxes, so two
 * rotated rectangles can count as overlapping though their own shapes do not meet.
 */
#include "stage/canvas/WorldRect.h"

#include <glm/common.hpp>

#include "stage/canvas/RectTransform.h"

namespace Quorlin::Stage {

Rect WorldRectOf(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // Starts from a real corner; starting from zero would stretch the box to the origin.
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const auto& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return Rect::FromMinMax(low, high);
}

bool Overlap(const Rect& first, const Rect& second) {
    return first.x < second.XMax() && first.XMax() > second.x && first.y < second.YMax() && first.YMax() > second.y;
}

bool WorldRectsOverlap(const RectTransform& first, const RectTransform& second) {
    return Overlap(WorldRectOf(first), WorldRectOf(second));
}

}  // namespace Quorlin::Stage
