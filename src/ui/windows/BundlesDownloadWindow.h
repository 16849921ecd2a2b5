#pragma once

#include <cstdint>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Slider;
}

namespace Quorlin::Game {

class BundleLibItem;
class BundleWebRequest;

/// Shows the background download of the coming chapters' content: items done of all, a bar
/// over the bytes, and one button that pauses, resumes or repeats; a close button once done.
class BundlesDownloadWindow : public Window {
    STAGE_COMPONENT(BundlesDownloadWindow)

public:
    enum class DownloadState : std::int32_t { Downloading = 0, Paused = 1, Error = 2, Complete = 3 };

    /// The bar never shows less.
    static constexpr float MIN_PROGRESS = 0.05f;

    void Load();
    void Close() override;

    DownloadState ShownState() const { return _shownState; }

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void UpdateDesign(DownloadState state);
    void UpdateProgressBar();
    void OnDownloadBtnClick(Core::Ref<BaseButton> button);
    void OnCompleteBtnClick(Core::Ref<BaseButton> /*button*/) { Close(); }
    void OnAssetDownloadStart(Core::Shared<BundleLibItem> bundle, Core::Shared<BundleWebRequest> request);
    void OnAssetDownloadComplete(Core::Shared<BundleLibItem> bundle);
    void OnAllAssetsLoaded(bool allArrived);
    DownloadState RunningState() const;

    Core::Ref<Stage::Text> _loadingDescription;
    Core::Ref<Stage::Slider> _progressbar;
    Core::Ref<BaseButton> _downloadBtn;
    Core::Ref<Stage::Text> _downloadBtnText;
    Core::Ref<Stage::Text> _completeDescription;
    Core::Ref<BaseButton> _completeBtn;
    Core::Ref<Stage::Text> _completeBtnText;
    Core::Shared<BundleWebRequest> _webRequest;
    DownloadState _shownState = DownloadState::Downloading;
    bool _listening = false;
};

}  // namespace Quorlin::Game
