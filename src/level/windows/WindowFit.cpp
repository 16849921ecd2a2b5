/*
 * Computes scales and offsets in canvas units and applies them to a window's content. Scale and
 * PlaceBelow are pure arithmetic; Fit and FitBelow feed them the root canvas's size and write the
 * result to the node, leaving it untouched when there is no canvas.
 */
#include "level/windows/WindowFit.h"

#include <algorithm>

#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

float WindowFit::Scale(glm::vec2 canvas, glm::vec2 size, glm::vec2 margin) {
    float scale = 1.0f;
    // An axis without size sets no limit, which also avoids dividing by zero. The tighter axis
    // wins.
    if (size.x > 0) scale = std::min(scale, (canvas.x - margin.x) / size.x);
    if (size.y > 0) scale = std::min(scale, (canvas.y - margin.y) / size.y);
    return scale;
}

namespace {

// Goes on from the nearest canvas to its root, since a nested canvas may have a different size.
Core::Ref<Stage::RectTransform> RootCanvasRect(const Stage::Node& window) {
    auto canvas = window.GetComponentInParent<Stage::Canvas>();
    return canvas ? canvas->RootCanvas().GetNode().GetComponent<Stage::RectTransform>()
                  : Core::Ref<Stage::RectTransform>();
}

}  // namespace

glm::vec2 WindowFit::CanvasSize(const Stage::Node& window) {
    auto canvasRect = RootCanvasRect(window);
    return canvasRect ? canvasRect->Size() : glm::vec2(0.0f);
}

void WindowFit::Fit(const Stage::Node& window, Stage::RectTransform& content, glm::vec2 margin) {
    auto canvasRect = RootCanvasRect(window);
    if (!canvasRect) return;
    const float scale = Scale(canvasRect->Size(), content.Size(), margin);
    content.GetNode().SetLocalScale({scale, scale, 1.0f});
}

WindowFit::Placement WindowFit::PlaceBelow(glm::vec2 canvas, glm::vec2 size, glm::vec2 margin, float clearTop,
                                           float bottomMargin) {
    Placement placement{Scale(canvas, size, margin), 0};
    // The left side of the comparison is the centred content's top edge, measured from the
    // canvas's top.
    if (size.y <= 0 || (canvas.y - size.y * placement.scale) / 2 >= clearTop) return placement;
    const float room = canvas.y - clearTop - bottomMargin;
    // With a canvas 1000 high, content 900 high at scale 1, clearTop 200 and bottomMargin 50, the
    // room is 750, the scale 0.83 and the drop 75. Content 700 high fits that room, keeps scale 1
    // and drops 50. Negative room gives scale 0, not a mirrored content.
    placement.scale = std::max(0.0f, std::min(placement.scale, room / size.y));
    placement.drop = clearTop + size.y * placement.scale / 2 - canvas.y / 2;
    return placement;
}

void WindowFit::FitBelow(const Stage::Node& window, Stage::RectTransform& content, glm::vec2 margin, float clearTop,
                         float bottomMargin) {
    auto canvasRect = RootCanvasRect(window);
    if (!canvasRect) return;
    const auto placement = PlaceBelow(canvasRect->Size(), content.Size(), margin, clearTop, bottomMargin);
    content.GetNode().SetLocalScale({placement.scale, placement.scale, 1.0f});
    // Drop counts downwards while the anchored y grows upwards, hence the sign.
    content.SetAnchoredPosition({content.AnchoredPosition().x, -placement.drop});
}

}  // namespace Quorlin::Game
