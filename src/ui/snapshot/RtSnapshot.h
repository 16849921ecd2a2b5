#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Captures one frame of a camera into a texture and shows it in a raw image.
class RtSnapshot : public Core::Object {
public:
    RtSnapshot(Core::Ref<Stage::Camera> targetCam, Core::Ref<Stage::RawImage> rawImage, float scale = 1);
    ~RtSnapshot() override;

    /// Hides the image and makes its texture, the image's size times the scale, whole pixels.
    void AllocateRt();
    /// The camera draws into the texture for one frame; `callback` runs in the next one.
    void CaptureFrame(Core::Callback<void()> callback);
    void Dispose();

    Core::Ref<Stage::Camera> TargetCam() const { return _targetCam; }
    void SetTargetCam(Core::Ref<Stage::Camera> camera) { _targetCam = std::move(camera); }
    Core::Ref<Stage::RawImage> RawImage() const { return _rawImage; }
    void SetRawImage(Core::Ref<Stage::RawImage> image) { _rawImage = std::move(image); }
    const Core::Shared<Stage::RenderTexture>& Texture() const { return _renderTexture; }

private:
    Core::Ref<Stage::Camera> _targetCam;
    Core::Ref<Stage::RawImage> _rawImage;
    Core::Shared<Stage::RenderTexture> _renderTexture;
    float _scale = 1;
};

}  // namespace Quorlin::Game
