/*
 * Redirects a camera into a texture for one frame and hands that texture to a raw image. The
 * constructor allocates the texture, CaptureFrame may then run repeatedly, and Dispose lets go of
 * everything.
 */
#include "ui/snapshot/RtSnapshot.h"

#include "framework/Juggler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

// A free coroutine with parameters by value: it holds its own copies across the wait and does not
// touch the RtSnapshot.
Core::Routine NotifyCaptureComplete(Core::Ref<Stage::Camera> tCam, Core::Callback<void()> callback) {
    co_await Core::WaitFrame{};
    if (tCam) tCam->SetTargetTexture({});
    callback();
}

}  // namespace

RtSnapshot::RtSnapshot(Core::Ref<Stage::Camera> targetCam, Core::Ref<Stage::RawImage> rawImage, float scale)
    : _targetCam(std::move(targetCam)), _rawImage(std::move(rawImage)), _scale(scale) {
    AllocateRt();
}

RtSnapshot::~RtSnapshot() = default;

void RtSnapshot::AllocateRt() {
    if (!_rawImage) return;
    _rawImage->SetEnabled(false);
    auto rect = _rawImage->GetNode().GetComponent<Stage::RectTransform>();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
    // The fraction is cut off: 333 units at scale 0.5 give 166 pixels. A later resize of the image
    // needs another AllocateRt.
    const int width = static_cast<int>(size.x * _scale);
    const int height = static_cast<int>(size.y * _scale);
    _renderTexture = Stage::RenderTexture::Create(width, height, "RtSnapshot");
    _rawImage->SetTexture(_renderTexture);
}

void RtSnapshot::CaptureFrame(Core::Callback<void()> callback) {
    if (_targetCam) _targetCam->SetTargetTexture(_renderTexture);
    Core::Juggler::StartCoroutine(NotifyCaptureComplete(_targetCam, std::move(callback)));
}

void RtSnapshot::Dispose() {
    if (_rawImage) {
        _rawImage->SetEnabled(false);
        _rawImage->SetTexture({});
    }
    _rawImage = {};
    // Only our own texture is taken off the camera, so the comparison has to come before the
    // Reset.
    if (_targetCam && _targetCam->TargetTexture() == _renderTexture) _targetCam->SetTargetTexture({});
    _renderTexture.Reset();
    _targetCam = {};
}

}  // namespace Quorlin::Game
