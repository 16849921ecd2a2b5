#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Component;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The intro video of a new player: "StartVideo.mp4" from the shipped files. The stage plays no
/// video, so a file that is there is reported as unplayable and, like a missing one, ends the
/// step as watched; the analytics and the save record are written either way.
class LoadingScreenFrontUiVideoHelper : public Core::Object {
public:
    static constexpr const char* kVideoFile = "StartVideo.mp4";

    LoadingScreenFrontUiVideoHelper(Core::Ref<Stage::Node> videoRawImg, Core::Ref<Stage::Node> videoPlayerBg,
                                    Core::Ref<Stage::Component> routineHost);

    void PlayVideo(Core::Callback<void()> onDone) { PlayVideo(false, std::move(onDone)); }
    void PlayVideo(bool skipRealVideo, Core::Callback<void()> onDone);
    void ForceVideoComplete();
    void Dispose();

private:
    void OnVideoError(const std::string& message);
    void OnVideoDone();

    Core::Ref<Stage::Node> _videoRawImg;
    Core::Ref<Stage::Node> _videoPlayerBg;
    Core::Ref<Stage::Component> _routineHost;
    Core::Callback<void()> _playVideoDoneHandler;
    bool _playing = false;
};

}  // namespace Quorlin::Game
