#include "stage/canvas/Rect.h"

namespace Quorlin::Stage {

RectPlacement PlaceRect(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                        glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    const glm::vec2 parentSize = parent.Size();
    const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    // The pivot's reference point lies between the two anchor points, as far along as the pivot.
    const glm::vec2 reference = parent.Min() + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    RectPlacement placement;
    placement.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    placement.position = reference + anchoredPosition;
    return placement;
}

}  // namespace Quorlin::Stage
