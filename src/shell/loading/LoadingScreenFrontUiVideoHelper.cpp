#include "shell/loading/LoadingScreenFrontUiVideoHelper.h"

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
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {
void LogStep(const char* status) {
    GameAnalyticsController::LogEvent(StartStepMetaData("intro", status, "START_STEP", EBroadcastChannel::Default));
}
}  // namespace

LoadingScreenFrontUiVideoHelper::LoadingScreenFrontUiVideoHelper(Core::Ref<Stage::Node> videoRawImg,
                                                                 Core::Ref<Stage::Node> videoPlayerBg,
                                                                 Core::Ref<Stage::Component> routineHost)
    : _videoRawImg(std::move(videoRawImg)),
      _videoPlayerBg(std::move(videoPlayerBg)),
      _routineHost(std::move(routineHost)) {
    if (_videoRawImg) _videoRawImg->SetActive(false);
}

void LoadingScreenFrontUiVideoHelper::PlayVideo(bool skipRealVideo, Core::Callback<void()> onDone) {
    _playVideoDoneHandler = std::move(onDone);
    _playing = true;
    Core::SkipperWidget::AddSkipHandler(this, &LoadingScreenFrontUiVideoHelper::ForceVideoComplete,
                                        Core::SkipperWidget::SkipHandlerTagType::NotDefined);
    if (skipRealVideo) {
        OnVideoDone();
        return;
    }
    Core::AudioController::StopMusic(false);
    const auto path = std::filesystem::path(LibraryPorts::Get().ShippedFolder()) / kVideoFile;
    LogStep("start");
    OnVideoError(std::filesystem::exists(path) ? "this build plays no video" : "no file " + path.string());
}

void LoadingScreenFrontUiVideoHelper::OnVideoError(const std::string& message) {
    Core::Debug::LogError("VideoPlayer error: " + message);
    OnVideoDone();
}

void LoadingScreenFrontUiVideoHelper::ForceVideoComplete() {
    if (_playing) OnVideoDone();
}

void LoadingScreenFrontUiVideoHelper::OnVideoDone() {
    _playing = false;
    LogStep("finish");
    Core::SkipperWidget::RemoveSkipHandler(this, &LoadingScreenFrontUiVideoHelper::ForceVideoComplete,
                                           Core::SkipperWidget::SkipHandlerTagType::NotDefined);
    if (auto player = Player::Instance()) player->SaveStarterVideoWatchingState();
    if (auto* content = Core::AppContent::Instance(); content && content->Audio) content->Audio->PlayMainBgm();
    auto done = std::move(_playVideoDoneHandler);
    _playVideoDoneHandler.Reset();
    done();
}

void LoadingScreenFrontUiVideoHelper::Dispose() {
    _playing = false;
    _playVideoDoneHandler.Reset();
    _videoRawImg = {};
    _videoPlayerBg = {};
    _routineHost = {};
}

}  // namespace Quorlin::Game
