/*
 * Fits registered cameras to the scaler's reference aspect ratio by giving them a centred,
 * normalised viewport, and passes the same rectangle to the clip borders. Adding a camera or a
 * rectangle change recomputes it. Enabled() guards these entry points and returns false, so no
 * camera is registered and no viewport is touched.
 */
#include "ui/fitting/ScreenAspectRatioController.h"

#include <algorithm>

#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/fitting/ClipBorders.h"

namespace Quorlin::Game {

STAGE_REGISTER(ScreenAspectRatioController);

bool ScreenAspectRatioController::Enabled() {
    // The game draws to the whole screen on every device; the bars stay off.
    static const bool enabled = false;
    return enabled;
}

void ScreenAspectRatioController::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _aspectRatioProvider, _clipBorders);
}

float ScreenAspectRatioController::AspectRatio() const {
    if (!_aspectRatioProvider) return 0;
    const auto reference = _aspectRatioProvider->ReferenceResolution();
    return reference.y > 0 ? reference.x / reference.y : 0;
}

void ScreenAspectRatioController::AddCamera(Core::Ref<Stage::Camera> camera) {
    if (!Enabled() || !camera) return;
    if (std::find(_cameras.begin(), _cameras.end(), camera) != _cameras.end()) return;
    _cameras.push_back(camera);
    UpdateViewports();
}

void ScreenAspectRatioController::RemoveCamera(Core::Ref<Stage::Camera> camera) {
    if (!Enabled() || !camera) return;
    auto found = std::find(_cameras.begin(), _cameras.end(), camera);
    if (found == _cameras.end()) return;
    _cameras.erase(found);
    // Gives back the full viewport, as the camera still holds the narrowed one.
    camera->SetViewport({0, 0, 1, 1});
}

void ScreenAspectRatioController::OnRectChanged() {
    if (Enabled() && !_cameras.empty()) UpdateViewports();
}

// Divides by all three arguments, so they must be above zero; UpdateViewports checks this before
// it calls.
Stage::Rect ScreenAspectRatioController::ComputeDrawRect(float w, float h, float r) {
    auto byHeight = [&] {
        // Full width, bars above and below: 1000 x 2000 at ratio 0.625 gives hh = 1600, so height
        // 0.8 and y 0.1.
        const float hh = w / r;
        return Stage::Rect{0, (1 - hh / h) / 2, 1, hh / h};
    };
    auto byWidth = [&] {
        // Full height, bars at the sides: 2000 x 1000 at ratio 1.6 gives ww = 1600, so width 0.8
        // and x 0.1.
        const float ww = r * h;
        return Stage::Rect{(1 - ww / w) / 2, 0, ww / w, 1};
    };
    if (w < h) return w / r <= h ? byHeight() : byWidth();
    return r * h > w ? byHeight() : byWidth();
}

void ScreenAspectRatioController::UpdateViewports() {
    const auto screen = Stage::ScreenMetrics::Size();
    const float ratio = AspectRatio();
    if (ratio <= 0 || screen.x <= 0 || screen.y <= 0) return;
    const Stage::Rect rect = ComputeDrawRect(screen.x, screen.y, ratio);
    // Empty references go first, because the loop below uses each one without a check.
    std::erase_if(_cameras, [](const Core::Ref<Stage::Camera>& camera) { return !camera; });
    for (const auto& camera : _cameras) camera->SetViewport(rect);
    if (_clipBorders) _clipBorders->SetDrawRect(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace Quorlin::Game
