#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "framework/screen/DeviceScreen.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Camera;
}

namespace Quorlin::Core {

/// Follows the device's flips between portrait and portrait upside down while the player allows
/// automatic rotation, and tells the UI when the screen rectangle changes. Silent until Init and
/// after Dispose.
class ScreenWatcher : public Stage::Component {
    STAGE_COMPONENT(ScreenWatcher)
public:
    /// Frames' ends waited after a flip, so that the screen has settled before the notices.
    static constexpr int kNoticeDelayFrames = 3;

    static Ref<ScreenWatcher> Instance();

    /// The new orientation, then OnRectDimensionsChanged, both kNoticeDelayFrames after a flip.
    Event<ScreenOrientation> OnOrientationChanged;
    Event<> OnRectDimensionsChanged;

    ScreenOrientation CurrentOrientation() const { return _currentOrientation; }
    bool DeviceRotationOn() const { return deviceRotationOn; }

    void Init();
    void Dispose();
    void SetMainCamera(Ref<Stage::Camera> camera);
    /// Fixes the screen to the orientation it has now.
    void LockOrientation();
    /// Automatic rotation when the device allows it, else the current orientation.
    void UnlockOrientation();
    /// The device's setting "accelerometer_rotation" is 1; false when it cannot be read.
    static bool DeviceAutoRotationIsOn();

    void OnCreated() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnRectChanged() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    bool Watching() const;
    Routine Notice();

    ScreenOrientation _currentOrientation = ScreenOrientation::Portrait;
    Ref<Stage::Camera> _mainCamera;
    // NOLINTBEGIN(readability-identifier-naming): the documented names of these members
    bool deviceRotationOn = false;
    bool canShowRectEvent = false;
    // NOLINTEND(readability-identifier-naming)
    Stage::RoutineHandle _notice;
};

}  // namespace Quorlin::Core
