/*
 * Caches the world corners of the root canvas rectangle and tells listeners after each refresh.
 * Creation and every rectangle change take the same path.
 */
#include "ui/fitting/RootCanvasController.h"

#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(RootCanvasController);

void RootCanvasController::OnCreated() {
    Init();
    OnRectChanged();
}

void RootCanvasController::Init() {
    if (_initialized) return;
    _canvas = GetNode().GetComponent<Stage::Canvas>();
    _canvasScaler = GetNode().GetComponent<Stage::CanvasScaler>();
    _transform = GetNode().GetComponent<Stage::RectTransform>();
    _initialized = true;
}

void RootCanvasController::OnRectChanged() {
    // Looks the components up here as well, so a size change that comes before OnCreated still
    // finds the rectangle.
    Init();
    if (!_transform) return;
    // The rectangle gives lower-left, upper-left, upper-right, lower-right: the panels' order.
    const auto corners = _transform->WorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) _corners[i] = corners[i];
    // Raised once all four corners are copied, so listeners never read a mixed set.
    CornersChanged.Raise();
}

}  // namespace Quorlin::Game
