/*
 * Polls the reported device orientation every frame and turns a flip between the two portrait
 * orientations into events a few frames later. Polling and rectangle notices need a main camera,
 * the device's rotation setting and a call to Init. The setting is read on creation and again
 * whenever the app regains focus or resumes, which also renews the orientation request.
 */
#include "framework/screen/ScreenWatcher.h"

#include "device/JavaBridge.h"
#include "framework/SceneInstance.h"
#include "framework/platform/AndroidUtils.h"
#include "framework/screen/ScreenUtil.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

STAGE_REGISTER(ScreenWatcher);

namespace {

constexpr const char* kSettingsClass = "android.provider.Settings$System";
constexpr const char* kAutoRotationSetting = "accelerometer_rotation";

// True just for a change from one portrait orientation to the other; a reported landscape, or the
// same orientation again, is no flip.
bool IsFlip(ScreenOrientation current, ScreenOrientation reported) {
    using O = ScreenOrientation;
    return (current == O::Portrait && reported == O::PortraitUpsideDown) ||
           (current == O::PortraitUpsideDown && reported == O::Portrait);
}

}  // namespace

Ref<ScreenWatcher> ScreenWatcher::Instance() { return SceneInstance<ScreenWatcher>::Get(); }

bool ScreenWatcher::DeviceAutoRotationIsOn() {
    // A failure on the Java side that arrives as an exception counts as rotation switched off, so
    // callers need no handling of their own.
    try {
        auto activity = AndroidUtils::GetEngineActivity();
        auto resolver = activity->Call("getContentResolver").AsObject();
        return Device::JavaClass(kSettingsClass).CallStatic("getInt", resolver, kAutoRotationSetting).AsInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

void ScreenWatcher::OnCreated() {
    SceneInstance<ScreenWatcher>::Set(*this);
    _mainCamera = ScreenUtil::MainCamera();
    _currentOrientation = ScreenOrientation::Portrait;
    deviceRotationOn = DeviceAutoRotationIsOn();
}

void ScreenWatcher::OnDestroy() { SceneInstance<ScreenWatcher>::Clear(*this); }

void ScreenWatcher::Init() { canShowRectEvent = true; }

void ScreenWatcher::Dispose() {
    // Cleared before the routine is stopped, because an earlier notice that is still waiting
    // checks this flag when it wakes.
    canShowRectEvent = false;
    StopRoutine(_notice);  // a flip seen before Dispose tells nobody afterwards
}

void ScreenWatcher::SetMainCamera(Ref<Stage::Camera> camera) { _mainCamera = std::move(camera); }

void ScreenWatcher::LockOrientation() { DeviceScreen::RequestOrientation(DeviceScreen::ReportedOrientation()); }

void ScreenWatcher::UnlockOrientation() {
    // Read afresh, since the player may have changed the setting while the app was in the
    // background.
    deviceRotationOn = DeviceAutoRotationIsOn();
    DeviceScreen::RequestOrientation(deviceRotationOn ? ScreenOrientation::AutoRotation : _currentOrientation);
}

bool ScreenWatcher::Watching() const { return _mainCamera && deviceRotationOn && canShowRectEvent; }

void ScreenWatcher::OnUpdate() {
    // A view wider than it is high is left alone, as flips are followed in portrait only.
    if (!Watching() || _mainCamera->Aspect() > 1) return;
    const ScreenOrientation reported = DeviceScreen::ReportedOrientation();
    if (!IsFlip(_currentOrientation, reported)) return;
    // Stored before the notice starts, so the next frame compares against the new value and does
    // not see the same flip again.
    _currentOrientation = reported;
    _notice = StartRoutine(Notice());
}

Routine ScreenWatcher::Notice() {
    for (int i = 0; i < kNoticeDelayFrames; ++i) co_await WaitEndOfFrame{};
    // Flips in quick succession each start a notice; Dispose stops only the last one.
    if (!canShowRectEvent) co_return;
    // The field is read after the wait: with two flips one frame apart, both notices report the
    // later orientation.
    OnOrientationChanged.Raise(_currentOrientation);
    OnRectDimensionsChanged.Raise();
}

void ScreenWatcher::OnRectChanged() {
    if (Watching()) OnRectDimensionsChanged.Raise();
}

void ScreenWatcher::OnFocus(bool focused) {
    if (focused) UnlockOrientation();
}

void ScreenWatcher::OnPause(bool paused) {
    if (!paused) UnlockOrientation();
}

}  // namespace Quorlin::Core
