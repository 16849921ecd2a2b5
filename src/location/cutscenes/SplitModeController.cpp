/*
 * Moves the curtain's separator along the seam of a split screen by polling the camera's viewport
 * on each update. Initialize must supply the camera first, as OnUpdate does nothing without one.
 * While idle, an update looks for a narrowed viewport and picks the side; while tracking, it
 * places the separator and watches for the return to full screen, which ends tracking with a
 * slide-out.
 */
#include "location/cutscenes/SplitModeController.h"

#include <cmath>

#include "framework/app/AppContent.h"
#include "location/cutscenes/CurtainController.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(SplitModeController);

namespace {

// The HUD's own layer is preferred; the app content's layer stands in while there is no HUD or it
// has no such layer.
Core::Ref<Stage::Node> LowerLayer() {
    if (auto hud = GameUIController::Instance(); hud && hud->UILowerLayer()) return hud->UILowerLayer();
    auto* content = Core::AppContent::Instance();
    return content ? content->Layers.UiLower : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::RectTransform> RectOf(const Core::Ref<Stage::Image>& image) {
    return image ? image->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}

}  // namespace

void SplitModeController::Initialize(Core::Ref<Stage::Camera> cutsceneCamera) {
    auto curtain = CurtainController::Instance();
    _separatorImage = curtain ? curtain->GetSeparator() : Core::Ref<Stage::Image>();
    _targetCam = std::move(cutsceneCamera);
    _screenWidth = CanvasWidth();
}

float SplitModeController::CanvasWidth() {
    if (auto layer = LowerLayer(); layer && layer->Parent())
        if (auto rect = layer->Parent()->GetComponent<Stage::RectTransform>()) return rect->Size().x;
    return 0;
}

void SplitModeController::OnUpdate() {
    if (!_targetCam) return;
    const auto viewport = _targetCam->Viewport();
    // Two separate tests rather than an else, so the separator is placed in the same update that
    // starts tracking.
    if (!_isTracking) TryStartTracking(viewport.x, viewport.width);
    if (_isTracking) FollowViewport(viewport.x, viewport.width);
}

// A viewport at x 0.3 with width 0.7 starts Left, one at x 0 with width 0.6 starts Right, and a
// full-screen one (0 and 1) starts neither.
void SplitModeController::TryStartTracking(float x, float width) {
    if (x > 0 && width > 0.5f)
        StartTracking(ESide::Left);
    else if (std::fabs(x) < kEdgeEpsilon && width < 1)
        StartTracking(ESide::Right);
}

void SplitModeController::FollowViewport(float x, float width) {
    // The canvas is wider in landscape: a turn of the screen mid-scene moves the seam with it.
    if (const float canvas = CanvasWidth(); canvas > 0) _screenWidth = canvas;
    if (auto rect = RectOf(_separatorImage)) {
        // Viewport values are fractions of the screen: x 0.3 on a canvas 2000 units wide puts the
        // separator at 600.
        const float edge = _anchorSide == ESide::Left ? x : width;
        rect->SetAnchoredPosition({_screenWidth * edge, rect->AnchoredPosition().y});
    }
    if (_anchorSide == ESide::Left) {
        // Ending needs a move towards the edge, not just closeness to it: x going from 0.3 to
        // 0.0005 stops, while the initial _prevRectX of 0 cannot.
        if (_prevRectX > x && x < kEdgeEpsilon) {
            StopTracking();
            return;
        }
        if (std::fabs(_prevRectX - x) > kNoteStep) _prevRectX = x;
    } else {
        if (_prevWidth < width && std::fabs(width - 1) < kEdgeEpsilon) {
            StopTracking();
            return;
        }
        _prevWidth = width;
    }
}

void SplitModeController::StartTracking(ESide side) {
    if (_isTracking) return;
    _isTracking = true;
    _anchorSide = side;
    _prevRectX = 0;
    _prevWidth = 1;
    if (_separatorImage) {
        // A slide-out from the last StopTracking may still run; left alive, it would move the
        // separator and then hide it during the new split.
        Stage::Tweens::KillTarget(*this);
        _separatorImage->GetNode().SetActive(true);
    }
}

void SplitModeController::StopTracking() {
    if (!_isTracking) return;
    _isTracking = false;
    _prevRectX = 0;
    _prevWidth = 1;
    auto rect = RectOf(_separatorImage);
    if (!rect) return;
    const glm::vec2 from = rect->AnchoredPosition();
    const float offset = _anchorSide == ESide::Left ? -kSlideAway : kSlideAway;
    Core::Ref<Stage::Image> separator = _separatorImage;
    // Tagged with this controller so that StartTracking can kill it. The callback holds its own
    // ref to the image and does not touch the controller.
    rect->DOAnchorPos({from.x + offset, from.y}, kSlideSeconds).SetTarget(*this).OnComplete([separator] {
        if (separator) separator->GetNode().SetActive(false);
    });
}

void SplitModeController::Dispose() {
    StopTracking();
    // Hides at once instead of waiting for the slide, and also covers a slide begun before this
    // call.
    if (_separatorImage) _separatorImage->GetNode().SetActive(false);
}

}  // namespace Quorlin::Game
