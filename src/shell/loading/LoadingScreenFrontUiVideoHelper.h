#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The intro video of a new player: "StartVideo.mp4" from the shipped files, played by the front's
/// video player into a render texture that the video image shows, kept whole in the middle of the
/// screen over its background. Its end, an error (a missing or broken file) and a skip all finish
/// the step the same way: the video counts as watched.
class LoadingScreenFrontUiVideoHelper : public Core::Object {
public:
    static constexpr const char* kVideoFile = "StartVideo.mp4";

    /// Creating the helper releases the render texture of an earlier video.
    LoadingScreenFrontUiVideoHelper(Core::Ref<Stage::VideoPlayer> videoPlayer, Core::Ref<Stage::RawImage> videoRawImg,
                                    Core::Ref<Stage::Node> videoPlayerBg, Core::Ref<Stage::Component> routineHost);

    void PlayVideo(Core::Callback<void()> onDone) { PlayVideo(false, std::move(onDone)); }
    void PlayVideo(bool skipRealVideo, Core::Callback<void()> onDone);
    void ForceVideoComplete();
    void Dispose();
    /// From the start of a video to its end, error or skip.
    bool Playing() const { return _playing; }

    /// The texture the pictures go to while a video plays; none before.
    Core::Ref<Stage::RenderTexture> VideoTexture() const { return _videoRT; }

private:
    Core::Routine VideoRoutine();
    void FitVideoImage();
    void OnVideoError(const std::string& message);
    void OnVideoEnded();
    void OnVideoDone();
    void StopVideo();
    void Unsubscribe();
    void ReleaseTexture();

    Core::Ref<Stage::VideoPlayer> _videoPlayer;
    Core::Ref<Stage::RawImage> _videoRawImg;
    Core::Ref<Stage::Node> _videoPlayerBg;
    Core::Shared<Stage::RenderTexture> _videoRT;
    Core::Ref<Stage::Component> _routineHost;
    Core::Callback<void()> _playVideoDoneHandler;
    Stage::RoutineHandle _videoRoutine;
    bool _playing = false;
};

}  // namespace Quorlin::Game
