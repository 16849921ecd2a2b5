/*
 * Finds the world-space centre of an interface object and the canvas size in canvas units, falling
 * back to the node's position where there is no rectangle.
 */
#include "tutorial/tools/TutorialToolsPlacement.h"

#include <stdexcept>

#include "framework/app/AppContent.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

glm::vec3 TutorialToolsPlacement::RectCentre(const Core::Ref<Stage::Node>& guiObject) {
    if (!guiObject) throw std::invalid_argument("tutorial pointer: no target object");
    auto rect = guiObject->GetComponent<Stage::RectTransform>();
    if (!rect) return guiObject->Position();
    const auto corners = rect->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

float TutorialToolsPlacement::CanvasScale() {
    auto* content = Core::AppContent::Instance();
    const float scale = content && content->UiCanvas ? content->UiCanvas->ScaleFactor() : 1.0f;
    // A factor of zero or less also becomes 1, which keeps the division in CanvasSize finite: 1920
    // pixels at 1.5 give 1280 units.
    return scale > 0 ? scale : 1.0f;
}

glm::vec2 TutorialToolsPlacement::CanvasSize() { return Stage::ScreenMetrics::Size() / CanvasScale(); }

}  // namespace Quorlin::Game
