#pragma once

#include <glm/vec3.hpp>

#include <map>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Camera;
class Node;
class PhysicsRaycaster;
struct Finger;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseWindow;
class CameraBounds;

/// Moves the location's orthographic main camera: a one-finger drag with a glide after release,
/// a two-finger pinch (or the wheel) between the control record's zoom limits, and the bounds of
/// the location. Other parts switch its input on and off, glide the main camera to the cutscene
/// camera, and lock zooming. One per loading run, driven by the frame hub while active.
class CameraController : public Core::Object, public Core::IUpdateHandler {
public:
    /// Share of the glide removed per frame.
    static constexpr float INERTION_SPEED = 0.13f;
    /// Glide length at which the camera comes to rest.
    static constexpr float END_MOVEMENT_THRESHOLD = 0.01f;
    /// Zoom difference that starts and ends a zoom.
    static constexpr float ZOOM_THRESHOLD = 0.01f;
    /// Viewport offset below which the bounds correction is skipped.
    static constexpr float CLAMP_THRESHOLD = 0.001f;

    /// Makes the controller and its instance; a second one throws.
    static Core::Shared<CameraController> Create();
    static Core::Ref<CameraController> Instance();

    /// Takes the cameras and bounds of the location being shown and follows the window manager:
    /// an opening window stops camera input, a closing one starts it again.
    void Load(Core::Ref<Stage::Camera> mainCamera, Core::Ref<Stage::Camera> cutsceneCamera,
              Core::Ref<CameraBounds> bounds);
    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }
    void DetachWindowManagerEventListeners();

    void Update() override;
    /// Moves the camera back inside the bounds within its own view plane.
    void ClampCamera();

    /// Glides the main camera to the cutscene camera's place and size (distance / speed seconds,
    /// 0.5 to 3), or puts it there at once when forced, inactive or already there. The result is
    /// the sequence of the glide (empty when there is none).
    Stage::Sequence ScrollMainToCutsceneCamera(Core::Callback<void()> onDone, float speed, bool forced);
    /// Tweens any camera's size and world position over `duration`.
    static void ScrollCamera(Core::Ref<Stage::Camera> camera, glm::vec3 toPosition, float toOrthographicSize,
                             float duration, Core::Callback<void()> onDone);

    /// Sets the main camera's size; an active zoom glides on from the old value.
    void SetOrthographicSize(float size);
    void AddZoom(float delta);
    void StopMovement();
    void SetCameraPosition(const Stage::Node& transform);

    /// Per-owner counts; while any is held the camera does not zoom.
    void AddInteractionLock(const Core::Object* owner);
    void RemoveInteractionLock(const Core::Object* owner);
    bool HasInteractionLocks() const { return !_objectLocks.empty(); }

    /// Stop and restore taps on scene objects: the main camera's physics raycaster goes off and on.
    void LockPhysicsRaycaster() { SetEnablePhysicsRaycaster(false); }
    void UnLockPhysicsRaycaster() { SetEnablePhysicsRaycaster(true); }

    void Dispose();

    Core::Ref<Stage::Camera> MainCamera() const { return _mainCamera; }
    Core::Ref<Stage::Camera> CutsceneCamera() const { return _cutsceneCamera; }
    bool IsMoving() const { return _isMoving; }
    bool IsZooming() const { return _isZooming; }
    float CurrentZoom() const { return _currentZoom; }
    float PendingZoom() const { return _pendingZoom; }
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    glm::vec3 RemainingMoveDelta() const { return _remainingMoveDelta; }

    /// The length of the glide left when a finger lands.
    Core::Event<float> OnCameraMoveBegin;
    Core::Event<> OnCameraMoveEnd;
    Core::Event<> OnCameraZoomBegin;
    Core::Event<> OnCameraZoomEnd;

private:
    void MoveStep();
    void ZoomStep();
    void OnFingerDown(const Stage::Finger& finger);
    void OnWindowOpened(Core::Ref<BaseWindow> window);
    void OnWindowClosed(Core::Ref<BaseWindow> window);
    /// A turn or a resize reshapes the view about its centre; the room stays within the bounds.
    void OnScreenChanged();
    void AttachWindowManagerEventListeners();
    void FinishScroll(Core::Callback<void()> onDone);
    /// Looks the raycaster up on the main camera the first time.
    void SetEnablePhysicsRaycaster(bool enabled);
    Stage::Node& CameraNode() const;

    Core::Ref<Stage::Camera> _mainCamera;
    Core::Ref<Stage::Camera> _cutsceneCamera;
    Core::Ref<Stage::Node> _cameraTransform;
    bool _cameraTransformIsNull = true;
    Core::Ref<Stage::PhysicsRaycaster> _physicsRaycaster;
    Core::Ref<CameraBounds> _cameraBounds;
    bool _isActive = false;

    glm::vec3 _remainingMoveDelta{0.0f};
    bool _isMoving = false;
    glm::vec3 _previousCameraPosition{0.0f};
    float _stopCount = 0.0f;
    bool _moveIgnoreGuiFingers = true;
    int _moveRequiredFingerCount = 1;
    float _moveSensitivity = 1.0f;

    float _minZoom = 0.0f;
    float _maxZoom = 0.0f;
    bool _isZooming = false;
    float _currentZoom = 0.0f;
    float _pendingZoom = 0.0f;
    float _zoomDampening = 100.0f;
    bool _zoomIgnoreGuiFingers = true;
    int _zoomRequiredFingerCount = 2;
    float _zoomWheelSensitivity = 0.2f;
    std::map<const Core::Object*, int> _objectLocks;
};

}  // namespace Quorlin::Game
