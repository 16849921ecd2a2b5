/*
 * Moves and zooms the main camera of a location from touch input, keeps its view inside the room's
 * markers and glides it to the cutscene camera's view. Load prepares the cameras and zoom state,
 * Activate starts the per-frame steps, and Deactivate pauses them, also while windows open.
 * Dragging and its after-glide change the position, while zooming eases the current size towards a
 * pending one. Both end in the same clamp against the markers. Dispose drops the subscriptions and
 * frees the single instance slot, after which another controller can be created.
 */
#include "location/screen/CameraController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

#include "framework/Debug.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "location/screen/CameraBounds.h"
#include "location/screen/LocationPorts.h"
#include "location/screen/TouchGestures.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/physics/PhysicsRaycaster.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/tween/Tweens.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {
namespace {

using D = Core::DebugTweenShortcutExtensions;

// Where the main camera starts at each load; the location scenes are laid out around it.
constexpr glm::vec3 kStartPosition{18.0f, 23.0f, 22.0f};
constexpr float kStillMovement = 1e-10f;  // squared world movement of a finger that rests
constexpr float kScrollMinDuration = 0.5f;
constexpr float kScrollMaxDuration = 3.0f;
constexpr float kAlreadyThere = 0.1f;  // distance and size difference that need no glide

// Holds the owning reference to the one controller. Create fills it and Dispose empties it.
Core::Shared<CameraController>& CameraControllerSlot() {
    static Core::Shared<CameraController> instance;
    return instance;
}

// Turns a world point into view fractions, 0 to 1 from left to right and from bottom to top.
// Screen y counts down from the top, hence the flip: with a target 1000 high and a viewport
// starting at 100 and 800 high, screen y 500 gives (1000 - 500 - 100) / 800 = 0.5.
glm::vec2 ViewportPoint(const Stage::Camera& camera, glm::vec3 world) {
    const glm::vec3 screen = camera.WorldToScreen(world);
    const glm::vec4 viewport(camera.PixelViewport());
    const float height = static_cast<float>(camera.TargetSize().y);
    return {(screen.x - viewport.x) / viewport.z, (height - screen.y - viewport.y) / viewport.w};
}

// The inverse of ViewportPoint, with the same flip: fraction 0.5 in that viewport gives 1000 -
// (100 + 400) = 500. Fractions outside 0 to 1 are valid and name points beyond the view.
glm::vec3 WorldOfViewportPoint(const Stage::Camera& camera, glm::vec2 point) {
    const glm::vec4 viewport(camera.PixelViewport());
    const float height = static_cast<float>(camera.TargetSize().y);
    const glm::vec2 screen{viewport.x + point.x * viewport.z, height - (viewport.y + point.y * viewport.w)};
    return camera.ScreenToWorld(screen);
}

}  // namespace

Core::Shared<CameraController> CameraController::Create() {
    if (CameraControllerSlot()) throw std::logic_error("there must be only one CameraController!");
    CameraControllerSlot() = Core::MakeShared<CameraController>();
    return CameraControllerSlot();
}

Core::Ref<CameraController> CameraController::Instance() { return CameraControllerSlot(); }

// The raycaster is looked up on first use and then kept; Load clears it so that a new main camera
// gets its own lookup.
void CameraController::SetEnablePhysicsRaycaster(bool enabled) {
    if (!_physicsRaycaster && _mainCamera)
        _physicsRaycaster = _mainCamera->GetNode().GetComponent<Stage::PhysicsRaycaster>();
    if (_physicsRaycaster) _physicsRaycaster->SetEnabled(enabled);
}

// Callers must first make sure that there is a camera node, since the reference is followed
// without a check.
Stage::Node& CameraController::CameraNode() const { return *_cameraTransform; }

void CameraController::Load(Core::Ref<Stage::Camera> mainCamera, Core::Ref<Stage::Camera> cutsceneCamera,
                            Core::Ref<CameraBounds> bounds) {
    _mainCamera = std::move(mainCamera);
    _physicsRaycaster = {};
    _cutsceneCamera = std::move(cutsceneCamera);
    _cameraBounds = std::move(bounds);
    _cameraTransform = _mainCamera ? _mainCamera->NodeRef() : Core::Ref<Stage::Node>();
    _cameraTransformIsNull = !_cameraTransform;
    _isActive = false;
    _moveSensitivity = 1.0f;
    _zoomDampening = 100.0f;
    _zoomWheelSensitivity = 0.2f;
    _moveRequiredFingerCount = 1;
    _zoomRequiredFingerCount = 2;
    _moveIgnoreGuiFingers = true;
    _zoomIgnoreGuiFingers = true;
    _isMoving = false;
    _isZooming = false;
    if (_cameraTransform) CameraNode().SetPosition(kStartPosition);
    // Without a library client the zoom limits keep the values they had before.
    if (auto library = ControlLibrary::Instance(); library && library->Client()) {
        _minZoom = library->Client()->camera.zoomMin;
        _maxZoom = library->Client()->camera.zoomMax;
    }
    // The zoom glides from the size the camera has, not from nothing up to the lower limit.
    if (_mainCamera) _currentZoom = _pendingZoom = _mainCamera->OrthographicSize();
    AttachWindowManagerEventListeners();
    // Removed before it is added, so that loading again leaves a single subscription.
    Stage::ScreenMetrics::Changed().Remove(this, &CameraController::OnScreenChanged);
    Stage::ScreenMetrics::Changed().Add(this, &CameraController::OnScreenChanged);
}

void CameraController::Activate() {
    if (_isActive) return;
    TouchGestures::OnFingerDown().Add(this, &CameraController::OnFingerDown);
    // Clamping comes before the copy below, so the cutscene camera starts from a view that already
    // respects the bounds.
    ClampCamera();
    _isActive = true;
    if (_mainCamera && _cutsceneCamera) {
        _cutsceneCamera->GetNode().SetPosition(CameraNode().Position());
        _cutsceneCamera->SetOrthographicSize(_mainCamera->OrthographicSize());
    }
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

// The glide state is left as it is, so a glide cut short by a window goes on after the next
// Activate.
void CameraController::Deactivate() {
    if (!_isActive) return;
    TouchGestures::OnFingerDown().Remove(this, &CameraController::OnFingerDown);
    _isActive = false;
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void CameraController::Update() {
    if (!_isActive) return;
    MoveStep();
    ZoomStep();
    TouchGestures::Announce();
}

void CameraController::OnFingerDown(const Stage::Finger& finger) {
    (void)finger;
    // Set on the press itself, before any drag. A press that never moves the camera therefore
    // still reaches the end branch of MoveStep and gets its OnCameraMoveEnd.
    _isMoving = true;
    OnCameraMoveBegin.Raise(glm::length(_remainingMoveDelta));
}

void CameraController::MoveStep() {
    if (_cameraTransformIsNull || !_mainCamera) return;
    auto& node = CameraNode();
    if (auto fingers = TouchGestures::GetFingers(_moveIgnoreGuiFingers, _moveRequiredFingerCount)) {
        const glm::vec3 movement = TouchGestures::GetWorldDelta(*fingers, *_mainCamera);
        if (glm::dot(movement, movement) < kStillMovement) {
            // One resting frame alone keeps the last step, so lifting the finger right after a
            // swipe still glides. The early return skips the clamp because the camera has not
            // moved.
            _stopCount += 1.0f;
            // A finger that rests a second frame in a row leaves no glide behind.
            if (_stopCount > 1.0f) _remainingMoveDelta = glm::vec3(0.0f);
            return;
        }
        _stopCount = 0.0f;
        _previousCameraPosition = node.LocalPosition();
        // The camera moves against the finger, so that the room appears to follow it.
        node.SetPosition(node.Position() - movement * _moveSensitivity);
        // Taken in local space, because the glide adds it to the local position, and before the
        // clamp, so it holds the full drag step even where the bounds then cut the move short.
        _remainingMoveDelta = node.LocalPosition() - _previousCameraPosition;
    } else {
        if (!_isMoving) return;
        // The step shrinks by a constant factor and would never become exactly zero, so a
        // threshold ends the glide and raises the end event.
        if (glm::length(_remainingMoveDelta) < END_MOVEMENT_THRESHOLD) {
            _isMoving = false;
            _remainingMoveDelta = glm::vec3(0.0f);
            OnCameraMoveEnd.Raise();
            return;
        }
        node.SetLocalPosition(node.LocalPosition() + _remainingMoveDelta);
        // The loss is per frame and not scaled by time. If INERTION_SPEED were 0.1, a step of 1
        // would be followed by 0.9 and then 0.81.
        _remainingMoveDelta *= 1.0f - INERTION_SPEED;
    }
    ClampCamera();
}

void CameraController::ZoomStep() {
    // Any interaction lock holds the zoom, including one that is halfway; it continues once the
    // last lock is gone. Dragging does not look at the locks.
    if (!_objectLocks.empty() || !_mainCamera) return;
    auto fingers = TouchGestures::GetFingers(_zoomIgnoreGuiFingers, _zoomRequiredFingerCount);
    const float ratio =
        TouchGestures::GetPinchRatio(fingers ? *fingers : std::vector<Stage::Finger>{}, _zoomWheelSensitivity);
    // Input changes only the pending size, and limiting it here keeps the glide's goal in range. A
    // ratio of 1.1 takes a pending 5 to 5.5, which shows more of the room.
    _pendingZoom = std::clamp(_pendingZoom * ratio, _minZoom, _maxZoom);
    const float difference = std::abs(_pendingZoom - _currentZoom);
    if (!_isZooming && difference > ZOOM_THRESHOLD) {
        _isZooming = true;
        OnCameraZoomBegin.Raise();
    } else if (_isZooming && difference < ZOOM_THRESHOLD) {
        _isZooming = false;
        AddZoom(_pendingZoom - _currentZoom);
        OnCameraZoomEnd.Raise();
    }
    if (!_isZooming) return;
    const float factor = TouchGestures::GetDampenFactor(_zoomDampening, Stage::Time::Delta());
    // Covers a share of the remaining distance in each frame: from 5 towards 6 with factor 0.25
    // the size becomes 5.25, then 5.4375.
    const float next = _currentZoom + (_pendingZoom - _currentZoom) * factor;
    AddZoom(next - _currentZoom);
}

void CameraController::AddZoom(float delta) {
    _currentZoom += delta;
    if (_mainCamera) _mainCamera->SetOrthographicSize(_currentZoom);
    // Only a growing view can reach past a marker; shrinking about its own centre keeps it within
    // the area it already showed.
    if (delta > 0.0f) ClampCamera();
}

// Works in view fractions: a marker belongs outside the view, so the left one should be below 0
// and the right one above 1, and likewise for bottom and top. A marker found inside gives the
// shift that puts it back on the edge. A missing camera or bounds object only logs a warning, but
// a missing marker throws when its side is examined.
void CameraController::ClampCamera() {
    if (!_mainCamera) {
        Core::Debug::LogWarning("MainCamera = null");
        return;
    }
    if (!_cameraBounds) {
        Core::Debug::LogWarning("_cameraBounds = null");
        return;
    }
    const auto& camera = *_mainCamera;
    const auto& bounds = *_cameraBounds;
    auto need = [](const Core::Ref<Stage::Node>& bound, const char* message) -> Stage::Node& {
        if (!bound) throw std::runtime_error(message);
        return *bound;
    };
    float horizontal = 0.0f;
    // Left is tested first and wins when both sides show, as in a view wider than the room. Right
    // at 0.9 gives -0.1, a shift to the left.
    const float left = ViewportPoint(camera, need(bounds.Left, "_cameraBounds.Left is null!").Position()).x;
    if (left >= 0.0f) {
        horizontal = left;
    } else {
        const float right = ViewportPoint(camera, need(bounds.Right, "_cameraBounds.Right is null!").Position()).x;
        if (right <= 1.0f) horizontal = right - 1.0f;
    }
    float vertical = 0.0f;
    const float bottom = ViewportPoint(camera, need(bounds.Bottom, "_cameraBounds.Bottom is null!").Position()).y;
    // Bottom takes precedence over top in the same way.
    if (bottom >= 0.0f) {
        vertical = bottom;
    } else {
        const float top = ViewportPoint(camera, need(bounds.Top, "_cameraBounds.Top is null!").Position()).y;
        if (top <= 1.0f) vertical = top - 1.0f;
    }
    if (std::abs(horizontal) <= CLAMP_THRESHOLD && std::abs(vertical) <= CLAMP_THRESHOLD) return;
    auto& node = CameraNode();
    // The centre of the view is 0.5, so a left marker at 0.1 makes the point at 0.6 the new centre
    // and brings the marker to 0. Only x and y are taken from that point; the camera keeps its own
    // depth.
    const glm::vec3 target = WorldOfViewportPoint(camera, {0.5f + horizontal, 0.5f + vertical});
    node.SetLocalPosition({target.x, target.y, node.LocalPosition().z});
}

// Brings the main camera to the cutscene camera's place and size, by a glide or at once. The decor
// flag is raised first, and FinishScroll lowers it at the end of each path. When there is nothing
// to animate, onDone runs before this call returns and the returned sequence is empty.
Stage::Sequence CameraController::ScrollMainToCutsceneCamera(Core::Callback<void()> onDone, float speed, bool forced) {
    LocationPorts::SetDecorCameraInAction(true);
    Stage::Sequence sequence(this);
    if (!_mainCamera || !_cutsceneCamera) {
        Core::Debug::LogError(!_mainCamera ? "MainCamera is equal to null" : "_cutsceneCamera is equal to null");
        // The decor waits on the flag, and callers wait on the call back: neither may hang.
        FinishScroll(std::move(onDone));
        return sequence;
    }
    auto& mainNode = CameraNode();
    const auto& cutsceneNode = _cutsceneCamera->GetNode();
    const float distance = glm::distance(mainNode.Position(), cutsceneNode.Position());
    const float sizeDifference = std::abs(_mainCamera->OrthographicSize() - _cutsceneCamera->OrthographicSize());
    // The glide is skipped only if both place and size are close; a large size difference at the
    // same spot still animates.
    const bool animated =
        !forced && mainNode.ActiveInHierarchy() && !(distance < kAlreadyThere && sizeDifference < kAlreadyThere);
    if (!animated) {
        _mainCamera->SetOrthographicSize(_cutsceneCamera->OrthographicSize());
        mainNode.SetPosition(cutsceneNode.Position());
        FinishScroll(std::move(onDone));
        return sequence;
    }
    // At speed 5 a distance of 10 takes 2 seconds, a distance of 1 is raised from 0.2 to 0.5, and
    // a distance of 30 is cut from 6 to 3.
    const float duration = std::clamp(distance / speed, kScrollMinDuration, kScrollMaxDuration);
    // Both tweens start at time 0 with equal duration, so place and size arrive together.
    sequence
        .Insert(0.0f, D::DOOrthoSizeDbg(_mainCamera, "CameraController::ScrollMainToCutsceneCamera",
                                        _cutsceneCamera->OrthographicSize(), duration))
        .Insert(0.0f, D::DOMoveDbg(_cameraTransform, "CameraController::ScrollMainToCutsceneCamera(2)",
                                   cutsceneNode.Position(), duration)
                          .SetEase(Stage::Ease::OutSine))
        .OnComplete([this, onDone] { FinishScroll(onDone); });
    return sequence;
}

void CameraController::FinishScroll(Core::Callback<void()> onDone) {
    // Lowered before the callback, so that a scroll started from within onDone keeps the flag it
    // raises.
    LocationPorts::SetDecorCameraInAction(false);
    // The scroll changed the size behind the zoom's back. Without this, the next zoom would start
    // from the old value and make the view jump.
    if (_mainCamera) _currentZoom = _pendingZoom = _mainCamera->OrthographicSize();
    onDone();
}

void CameraController::ScrollCamera(Core::Ref<Stage::Camera> camera, glm::vec3 toPosition, float toOrthographicSize,
                                    float duration, Core::Callback<void()> onDone) {
    if (!camera) return;
    D::DOOrthoSizeDbg(camera, "CameraController::ScrollCamera", toOrthographicSize, duration);
    // The callback hangs on the move alone, which is enough because the size tween has the same
    // duration.
    D::DOMoveDbg(camera->NodeRef(), "CameraController::ScrollCamera(2)", toPosition, duration)
        .SetEase(Stage::Ease::OutSine)
        .OnComplete([onDone] { onDone(); });
}

void CameraController::SetOrthographicSize(float size) {
    if (_mainCamera) _mainCamera->SetOrthographicSize(size);
    _pendingZoom = size;
}

// Drops the leftover step so that no glide follows. The end event is raised even if the camera was
// already at rest.
void CameraController::StopMovement() {
    _isMoving = false;
    _remainingMoveDelta = glm::vec3(0.0f);
    OnCameraMoveEnd.Raise();
}

// Copies only the world position and does not clamp it; the bounds apply again at the next clamp.
void CameraController::SetCameraPosition(const Stage::Node& transform) {
    if (_cameraTransform) CameraNode().SetPosition(transform.Position());
}

void CameraController::AddInteractionLock(const Core::Object* owner) {
    if (!owner) throw std::invalid_argument("CameraController AddInteractionLock: obj is null");
    // Locks are counted per owner: after two adds and one remove the owner still holds one. The
    // map keeps a plain pointer and does not own the object.
    ++_objectLocks[owner];
}

void CameraController::RemoveInteractionLock(const Core::Object* owner) {
    if (!owner) throw std::invalid_argument("CameraController RemoveInteractionLock: obj is null");
    auto found = _objectLocks.find(owner);
    if (found == _objectLocks.end())
        throw std::logic_error("CameraController RemoveInteractionLock: there is no such object");
    if (--found->second < 0)
        throw std::logic_error("CameraController RemoveInteractionLock: object locks is less than zero");
    // ZoomStep asks only whether the map is empty, so an entry left at zero would block zooming
    // for good.
    if (found->second == 0) _objectLocks.erase(found);
}

void CameraController::Dispose() {
    // Running tweens are stopped while the cameras are still referenced, so none goes on moving
    // them after the controller is gone.
    for (const auto& camera : {_mainCamera, _cutsceneCamera}) {
        if (!camera) continue;
        Stage::Tweens::KillTarget(*camera);
        Stage::Tweens::KillTarget(camera->GetNode());
    }
    Deactivate();
    OnCameraMoveBegin.Clear();
    OnCameraMoveEnd.Clear();
    OnCameraZoomBegin.Clear();
    OnCameraZoomEnd.Clear();
    _mainCamera = {};
    _physicsRaycaster = {};
    _cameraTransform = {};
    _cameraBounds = {};
    _cameraTransformIsNull = true;
    Stage::ScreenMetrics::Changed().Remove(this, &CameraController::OnScreenChanged);
    DetachWindowManagerEventListeners();
    // The slot is cleared only if it holds this controller. The local copy keeps the object alive
    // until the function ends, as the slot may be its last owner.
    if (CameraControllerSlot().Get() == this) {
        auto keep = CameraControllerSlot();  // released when this call returns
        CameraControllerSlot() = {};
    }
}

void CameraController::AttachWindowManagerEventListeners() {
    auto manager = WindowManager::Instance();
    if (!manager) return;
    // Each load subscribes once: a reload of the same loading run must not double the calls.
    manager->OnOpenWindow.Remove(this, &CameraController::OnWindowOpened);
    manager->OnWindowCloseEvent.Remove(this, &CameraController::OnWindowClosed);
    manager->OnOpenWindow.Add(this, &CameraController::OnWindowOpened);
    manager->OnWindowCloseEvent.Add(this, &CameraController::OnWindowClosed);
}

void CameraController::DetachWindowManagerEventListeners() {
    auto manager = WindowManager::Instance();
    if (!manager) return;
    manager->OnOpenWindow.Remove(this, &CameraController::OnWindowOpened);
    manager->OnWindowCloseEvent.Remove(this, &CameraController::OnWindowClosed);
}

void CameraController::OnScreenChanged() {
    // The view keeps its centre and size while its width changes, so a view that rested on one edge
    // may now reach past the room. Held in again whenever the main camera draws the room, also under
    // an open window; during a cutscene the main camera is off and the story places it afterwards.
    if (_cameraTransformIsNull || !_mainCamera || !_cameraBounds) return;
    if (!_mainCamera->GetNode().ActiveInHierarchy()) return;
    ClampCamera();
}

void CameraController::OnWindowOpened(Core::Ref<BaseWindow> window) {
    (void)window;
    Deactivate();
}

// Activate returns early if the controller already runs; otherwise it also clamps the view and
// lines up the cutscene camera again.
void CameraController::OnWindowClosed(Core::Ref<BaseWindow> window) {
    (void)window;
    Activate();
}

}  // namespace Quorlin::Game
