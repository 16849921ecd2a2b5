/*
 * Plays one video through a player, a render texture and an image, and reports back through a
 * single callback. PlayVideo hooks the player's events and the skip handler; a routine then waits
 * for the file to be prepared, shows the picture and refits it frame by frame. Whatever ends the
 * video leads to OnVideoDone, which unhooks the handlers, saves the watched state, asks for the
 * main music and calls back. The flag _playing ties these parts together: the routine's loops run
 * only while it is set.
 */
#include "shell/loading/LoadingScreenFrontUiVideoHelper.h"

#include <algorithm>
#include <filesystem>

#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/audio/AppAudio.h"
#include "framework/audio/AudioController.h"
#include "framework/log/SkipperWidget.h"
#include "library/LibraryPorts.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/Node.h"
#include "stage/video/VideoPlayer.h"

namespace Quorlin::Game {

namespace {
// Start and finish share the name "intro" and differ in status alone. A finish can come without a
// start, since an error before playback or a skipped video also ends in OnVideoDone.
void LogStep(const char* status) {
    GameAnalyticsController::LogEvent(StartStepMetaData("intro", status, "START_STEP", EBroadcastChannel::Default));
}
}  // namespace

LoadingScreenFrontUiVideoHelper::LoadingScreenFrontUiVideoHelper(Core::Ref<Stage::VideoPlayer> videoPlayer,
                                                                 Core::Ref<Stage::RawImage> videoRawImg,
                                                                 Core::Ref<Stage::Node> videoPlayerBg,
                                                                 Core::Ref<Stage::Component> routineHost)
    : _videoPlayer(std::move(videoPlayer)),
      _videoRawImg(std::move(videoRawImg)),
      _videoPlayerBg(std::move(videoPlayerBg)),
      _routineHost(std::move(routineHost)) {
    // The player and the image may still point at an earlier texture, so both are cleared here;
    // _videoRT itself is still empty at this moment.
    ReleaseTexture();
    if (_videoRawImg) _videoRawImg->GetNode().SetActive(false);
}

// The callback, the flag and the handlers are set before the first way out, because OnVideoDone
// takes the callback and removes the handlers. On both short paths, a skipped video and a missing
// player or host, onDone runs before this method returns.
void LoadingScreenFrontUiVideoHelper::PlayVideo(bool skipRealVideo, Core::Callback<void()> onDone) {
    _playVideoDoneHandler = std::move(onDone);
    _playing = true;
    if (_videoPlayer) {
        _videoPlayer->OnEnded.Add(this, &LoadingScreenFrontUiVideoHelper::OnVideoEnded);
        _videoPlayer->OnError.Add(this, &LoadingScreenFrontUiVideoHelper::OnVideoError);
    }
    Core::SkipperWidget::AddSkipHandler(this, &LoadingScreenFrontUiVideoHelper::ForceVideoComplete,
                                        Core::SkipperWidget::SkipHandlerTagType::NotDefined);
    if (skipRealVideo) {
        OnVideoDone();
        return;
    }
    // Comes after the skip branch, so a start without a real video does not stop the music here.
    Core::AudioController::StopMusic(false);
    if (!_videoPlayer || !_routineHost) {
        OnVideoError("the loading screen has no video player");
        return;
    }
    _videoPlayer->SetUrl((std::filesystem::path(LibraryPorts::Get().ShippedFolder()) / kVideoFile).string());
    _videoRoutine = _routineHost->StartRoutine(VideoRoutine());
}

// Prepares the file, then shows and plays it; the end and errors arrive through the player's events.
Core::Routine LoadingScreenFrontUiVideoHelper::VideoRoutine() {
    // The player sizes the texture to the video as it opens the file.
    if (!_videoRT) _videoRT = Stage::RenderTexture::Create(2, 2, kVideoFile);
    // Has to come before Prepare, because opening the file is what gives this texture its size.
    _videoPlayer->SetTargetTexture(_videoRT);
    _videoPlayer->Prepare();
    while (_playing && _videoPlayer && !_videoPlayer->IsPrepared()) co_await Core::WaitFrame{};
    // The wait also ends when an error has cleared _playing or the player is gone; then no start
    // is logged and no picture shown.
    if (!_playing || !_videoPlayer) co_return;
    LogStep("start");
    _videoPlayer->Play();
    // Over everything the front shows, the player's id and the buttons made after it included.
    if (_videoPlayerBg) {
        // Moved to the end before the image is, so that among siblings the picture lands above its
        // background.
        _videoPlayerBg->SetAsLastSibling();
        _videoPlayerBg->SetActive(true);
    }
    if (_videoRawImg) {
        _videoRawImg->SetTexture(_videoRT);
        _videoRawImg->GetNode().SetAsLastSibling();
        _videoRawImg->GetNode().SetActive(true);
    }
    // The screen may turn while it plays: the picture stays whole and as large as fits.
    while (_playing) {
        FitVideoImage();
        co_await Core::WaitFrame{};
    }
}

// Scales by the smaller of the two ratios, so both sides fit the parent and the proportions stay.
// A 1920 by 1080 video in a 1000 by 1000 parent has ratios of about 0.52 and 0.93; the first wins
// and gives 1000 by 562.5. Sizes of zero or less are turned away first, since they are divisors
// here.
void LoadingScreenFrontUiVideoHelper::FitVideoImage() {
    if (!_videoRawImg || !_videoPlayer || _videoPlayer->Width() <= 0 || _videoPlayer->Height() <= 0) return;
    auto rect = _videoRawImg->GetNode().GetComponent<Stage::RectTransform>();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const glm::vec2 room = parent->Size();
    const glm::vec2 video(_videoPlayer->Width(), _videoPlayer->Height());
    const float scale = std::min(room.x / video.x, room.y / video.y);
    rect->SetSizeWithCurrentAnchors(0, video.x * scale);
    rect->SetSizeWithCurrentAnchors(1, video.y * scale);
}

// PlayVideo also calls this directly when the player or the routine host is missing, so the step
// still completes and the caller is not left waiting.
void LoadingScreenFrontUiVideoHelper::OnVideoError(const std::string& message) {
    Core::Debug::LogError("VideoPlayer error: " + message);
    OnVideoDone();
}

void LoadingScreenFrontUiVideoHelper::OnVideoEnded() { OnVideoDone(); }

void LoadingScreenFrontUiVideoHelper::ForceVideoComplete() {
    // Makes a skip that comes after the end do nothing, so the callback is not called a second
    // time.
    if (!_playing) return;
    StopVideo();
    OnVideoDone();
}

void LoadingScreenFrontUiVideoHelper::OnVideoDone() {
    // Cleared before the calls below, so a skip set off by one of them stops at the guard in
    // ForceVideoComplete.
    _playing = false;
    LogStep("finish");
    Unsubscribe();
    Core::SkipperWidget::RemoveSkipHandler(this, &LoadingScreenFrontUiVideoHelper::ForceVideoComplete,
                                           Core::SkipperWidget::SkipHandlerTagType::NotDefined);
    if (auto player = Player::Instance()) player->SaveStarterVideoWatchingState();
    if (auto* content = Core::AppContent::Instance(); content && content->Audio) content->Audio->PlayMainBgm();
    // The callback is run from a local and as the last step, so it may call Dispose or PlayVideo:
    // neither can destroy the function being run or lose a newly set callback.
    auto done = std::move(_playVideoDoneHandler);
    _playVideoDoneHandler.Reset();
    if (done) done();
}

// Leaves the image and the texture alone; ReleaseTexture lets go of those, and only the
// constructor and Dispose call it.
void LoadingScreenFrontUiVideoHelper::StopVideo() {
    if (_routineHost) _routineHost->StopRoutine(_videoRoutine);
    _videoRoutine = {};
    if (_videoPlayer) _videoPlayer->Stop();
}

void LoadingScreenFrontUiVideoHelper::Unsubscribe() {
    if (!_videoPlayer) return;
    _videoPlayer->OnEnded.Remove(this, &LoadingScreenFrontUiVideoHelper::OnVideoEnded);
    _videoPlayer->OnError.Remove(this, &LoadingScreenFrontUiVideoHelper::OnVideoError);
}

// The image and the player are turned away from the texture before the helper gives up its own
// hold on it.
void LoadingScreenFrontUiVideoHelper::ReleaseTexture() {
    if (_videoRawImg) _videoRawImg->SetTexture({});
    if (_videoPlayer) _videoPlayer->SetTargetTexture({});
    _videoRT.Reset();
}

// Ends a running video without finishing the step: the callback is dropped uncalled, no finish is
// logged and the watched state is not saved.
void LoadingScreenFrontUiVideoHelper::Dispose() {
    Unsubscribe();
    StopVideo();
    // A skip handler left behind would swallow the developer skip meant for the one below it.
    if (_playing)
        Core::SkipperWidget::RemoveSkipHandler(this, &LoadingScreenFrontUiVideoHelper::ForceVideoComplete,
                                               Core::SkipperWidget::SkipHandlerTagType::NotDefined);
    _playing = false;
    _playVideoDoneHandler.Reset();
    ReleaseTexture();
    _videoPlayer = {};
    _videoRawImg = {};
    _videoPlayerBg = {};
    _routineHost = {};
}

}  // namespace Quorlin::Game
