#pragma once

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Camera;
class RawImage;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseWindow;
class RtSnapshot;

/// Freezes the scene behind the windows: when the first window opens it captures one frame of
/// the scene camera, shows it in place of the live scene and switches the camera off; when the
/// last window has closed the camera draws again. No screen makes one yet.
class GameSnapshotController : public Core::Object {
public:
    static Core::Ref<GameSnapshotController> Instance();
    /// Subscribes to the window manager's opening and all-closed events: make it after the
    /// window manager (MakeShared, then Attach).
    GameSnapshotController(Core::Ref<Stage::Camera> targetCam, Core::Ref<Stage::RawImage> rawImage,
                           float textureScale = 1);
    ~GameSnapshotController() override;

    void Attach();
    void Dispose();
    bool IsFrameCaptured() const { return _isFrameCaptured; }

private:
    void OnOpening_Window(Core::Ref<BaseWindow> window);
    void OnComplete_CaptureFrame();
    void OnClosed_AllWindows();

    Core::Shared<RtSnapshot> _rtSnapshot;
    Core::Ref<Stage::Camera> _targetCam;
    Core::Ref<Stage::RawImage> _rawImage;
    bool _isFrameCaptured = false;
};

}  // namespace Quorlin::Game
