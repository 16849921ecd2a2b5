/*
 * Fits an orthographic camera to a canvas, once when told which to follow and again in each late
 * update, so changes of screen size, scale or position are picked up.
 */
#include "app/UiCamera.h"

#include "stage/canvas/Canvas.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiCamera);

namespace {
constexpr float kDistance = 100.0f;  // in front of the canvas, well inside the camera's depth range
}

void UiCamera::Follow(Core::Ref<Stage::Node> canvas) {
    _canvas = std::move(canvas);
    Aim();
}

void UiCamera::OnLateUpdate() { Aim(); }

void UiCamera::Aim() {
    if (!_canvas) return;
    auto canvas = _canvas->GetComponent<Stage::Canvas>();
    auto camera = GetNode().GetComponent<Stage::Camera>();
    if (!canvas || !camera) return;
    float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    // The orthographic size is half the view's height in canvas units: 1280 pixels at scale 2 are
    // 640 units, giving 320.
    camera->SetOrthographicSize(Stage::ScreenMetrics::Size().y / scale / 2.0f);
    GetNode().SetPosition(_canvas->Position() - glm::vec3(0, 0, kDistance));
}

}  // namespace Quorlin::Game
