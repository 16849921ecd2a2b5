/*
 * Offers the loading screen a single front component, so that it need not know the bar, the button
 * content or the video parts behind it. Bound references come from the template, while the two
 * helpers are created by Init and released by Dispose. Calls between those two points follow the
 * loading run.
 */
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Node;
class RawImage;
class VideoPlayer;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ILoadingScreenProgressProvider;
class LoadingScreenProgressBar;
class LoadingScreenFrontUiDynamicContentHelper;
class LoadingScreenFrontUiVideoHelper;

/// What the loading screen shows over its background: the progress bar with its percentage,
/// the player's id, the play and social sign-in buttons, and the intro video.
class LoadingScreenFrontUi : public Stage::Component {
    STAGE_COMPONENT(LoadingScreenFrontUi)

public:
    void Bind(Core::Fields& fields) override;

    // Must come after Bind and before the calls below, which rely on the helpers made here.
    void Init();
    void Dispose();
    // Creates the content, so a second call throws unless Restart or Dispose came between.
    void OnAssetsControllerReady();
    void OnPlayerIdReady();
    void Restart();
    void ShowIntroVideo(Core::Callback<void()> onDone);

    void StartLoadingProgressTracking(Core::Shared<Core::Process> process);
    void StopLoadingProgressTracking();
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider);
    void StopSpecialProgressTracking();
    void WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone);
    void ShowProgressBar();
    void HideProgressBar();
    // Needs the content from OnAssetsControllerReady, and throws if the buttons are already
    // active.
    void ActivateButtons(bool enableSocialBtn, Core::Callback<void()> onPlayBtnClick,
                         Core::Callback<void()> onSocialLoginBtnClick);
    void DeactivateButtons();
    void AddButtonsHideCause();
    void RemoveButtonsHideCause();

    Core::Ref<LoadingScreenProgressBar> ProgressBar() const { return _progressbar; }
    // Empty before Init and after Dispose, so callers test it.
    Core::Ref<LoadingScreenFrontUiDynamicContentHelper> DynamicContent() const { return _dynamicContentHelper; }
    Core::Ref<LoadingScreenFrontUiVideoHelper> VideoHelper() const { return _videoHelper; }

private:
    Core::Ref<LoadingScreenProgressBar> _progressbar;
    Core::Ref<Stage::VideoPlayer> _videoPlayer;
    Core::Ref<Stage::RawImage> _videoRawImg;
    Core::Ref<Stage::Node> _videoPlayerBg;
    // Held by shared handles, unlike the bound references above, because this component creates
    // these objects itself.
    Core::Shared<LoadingScreenFrontUiDynamicContentHelper> _dynamicContentHelper;
    Core::Shared<LoadingScreenFrontUiVideoHelper> _videoHelper;
};

}  // namespace Quorlin::Game
