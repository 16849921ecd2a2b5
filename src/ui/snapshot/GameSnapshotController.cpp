/*
 * Swaps a live camera for a still picture while windows are open. Attach publishes the instance
 * and subscribes to the window manager; the first opening starts a capture in RtSnapshot, whose
 * callback makes the swap a frame later. The closing of all windows swaps back and arms the next
 * capture.
 */
#include "ui/snapshot/GameSnapshotController.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "ui/snapshot/RtSnapshot.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {
Core::Ref<GameSnapshotController>& InstanceSlot() {
    static Core::Ref<GameSnapshotController> instance;
    return instance;
}
}  // namespace

Core::Ref<GameSnapshotController> GameSnapshotController::Instance() { return InstanceSlot(); }

// _rtSnapshot is declared first in the class, so it copies both references before the later
// members move them away. Keep that order.
GameSnapshotController::GameSnapshotController(Core::Ref<Stage::Camera> targetCam, Core::Ref<Stage::RawImage> rawImage,
                                               float textureScale)
    : _rtSnapshot(Core::MakeShared<RtSnapshot>(targetCam, rawImage, textureScale)),
      _targetCam(std::move(targetCam)),
      _rawImage(std::move(rawImage)) {}

GameSnapshotController::~GameSnapshotController() = default;

void GameSnapshotController::Attach() {
    InstanceSlot() = Core::Ref<GameSnapshotController>(this);
    if (auto windows = WindowManager::Instance()) {
        windows->OnWindowOpeningEvent.Add(this, &GameSnapshotController::OnOpening_Window);
        windows->OnAllWindowsClosedEvent.Add(this, &GameSnapshotController::OnClosed_AllWindows);
    }
}

void GameSnapshotController::OnOpening_Window(Core::Ref<BaseWindow>) {
    if (_isFrameCaptured) return;
    // Set before the capture has finished, so a second window opening meanwhile does not start
    // another one.
    _isFrameCaptured = true;
    _rtSnapshot->CaptureFrame(Core::Callback<void()>(this, &GameSnapshotController::OnComplete_CaptureFrame));
}

// The camera must stay on until this point, since it is what draws the captured frame.
void GameSnapshotController::OnComplete_CaptureFrame() {
    if (_rawImage) _rawImage->SetEnabled(true);
    if (_targetCam) _targetCam->SetEnabled(false);
}

void GameSnapshotController::OnClosed_AllWindows() {
    if (_targetCam) _targetCam->SetEnabled(true);
    if (_rawImage) _rawImage->SetEnabled(false);
    _isFrameCaptured = false;
}

void GameSnapshotController::Dispose() {
    _isFrameCaptured = false;
    if (auto windows = WindowManager::Instance()) {
        windows->OnWindowOpeningEvent.Remove(this, &GameSnapshotController::OnOpening_Window);
        windows->OnAllWindowsClosedEvent.Remove(this, &GameSnapshotController::OnClosed_AllWindows);
    }
    _rtSnapshot->Dispose();
}

}  // namespace Quorlin::Game
