/*
 * Narrows the viewports of the cameras that draw to the screen so that the picture keeps one
 * aspect ratio. The static Letterbox calls share one slot, which asks the factory for a letterbox
 * on first use. CameraLetterbox stores the ratio and sets the viewports at once, then again when
 * the screen metrics change, until Dispose undoes it.
 */
#include "framework/screen/Letterbox.h"

#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"

namespace Quorlin::Core {
namespace {

struct LetterboxSlot {
    Shared<ILetterbox> letterbox;
    // Kept apart from the pointer because an empty pointer is also a valid answer: on Android the
    // factory is asked once, not on every call.
    bool made = false;
};

LetterboxSlot& LetterboxState() {
    static LetterboxSlot state;
    return state;
}

ILetterbox* CurrentLetterbox() {
    auto& state = LetterboxState();
    if (!state.made) {
        state.letterbox = LetterboxFactory::Create();
        state.made = true;
    }
    return state.letterbox.Get();
}

const Stage::Rect kWholeScreen{0, 0, 1, 1};

}  // namespace

Shared<ILetterbox> LetterboxFactory::Create() { return Create(OperatingSystem::ExternalPlatformName()); }

Shared<ILetterbox> LetterboxFactory::Create(std::string_view platformName) {
    if (platformName == AndroidPlatform) return {};
    return MakeShared<CameraLetterbox>();
}

void Letterbox::SetAspectRatio(float x, float y) {
    if (auto* letterbox = CurrentLetterbox()) letterbox->SetAspectRatio(x, y);
}

void Letterbox::Dispose() {
    auto& state = LetterboxState();
    if (state.letterbox) state.letterbox->Destroy();
    state = LetterboxSlot{};
}

void CameraLetterbox::SetAspectRatio(float x, float y) {
    if (x <= 0 || y <= 0) return;
    _ratio = x / y;
    // The flag keeps Apply registered once, however often the ratio is set.
    if (!_listening) {
        Stage::ScreenMetrics::Changed().Add(this, &CameraLetterbox::Apply);
        _listening = true;
    }
    Apply();
}

void CameraLetterbox::Destroy() {
    Stage::ScreenMetrics::Changed().Remove(this, &CameraLetterbox::Apply);
    _listening = false;
    _ratio = 0;
    for (auto* camera : Stage::Camera::AllCameras())
        if (!camera->TargetTexture()) camera->SetViewport(kWholeScreen);
}

void CameraLetterbox::Apply() {
    const glm::vec2 screen = Stage::ScreenMetrics::Size();
    if (_ratio <= 0 || screen.x <= 0 || screen.y <= 0) return;
    const float screenRatio = screen.x / screen.y;
    Stage::Rect viewport = kWholeScreen;
    if (screenRatio > _ratio) {  // too wide: bars left and right
        // At 16:9 a 2400x1080 screen has ratio 2.222, so the width is 1.778 / 2.222 = 0.8 and x is
        // 0.1.
        viewport.width = _ratio / screenRatio;
        viewport.x = (1 - viewport.width) / 2;
    } else {  // too tall: bars above and below
        // At 16:9 a 1024x768 screen gives height 1.333 / 1.778 = 0.75 and y 0.125. Equal ratios
        // also come here and give the whole screen.
        viewport.height = screenRatio / _ratio;
        viewport.y = (1 - viewport.height) / 2;
    }
    for (auto* camera : Stage::Camera::AllCameras())
        if (!camera->TargetTexture()) camera->SetViewport(viewport);
}

}  // namespace Quorlin::Core
