/*
 * Shows the progress of the asset download and lets the player pause, resume or repeat it.
 * AssetsManager holds the real state: its counts, bytes and pause flag are read anew for each
 * redraw, and its events lead to UpdateDesign, which picks the visible parts and texts. The bar is
 * separate and is refreshed on each update by UpdateProgressBar. Listeners are attached when the
 * window is reloaded and detached when it closes, so a reused window follows the manager again.
 */
#include "ui/windows/BundlesDownloadWindow.h"

#include <algorithm>

#include "framework/log/TestMachineQuestWidget.h"
#include "framework/online/InternetChecker.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "stage/canvas/controls/Slider.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowsPorts.h"

namespace Quorlin::Game {

STAGE_REGISTER(BundlesDownloadWindow);

namespace {

void SetShown(const Core::Ref<Stage::Text>& text, bool shown) {
    if (text) text->GetNode().SetActive(shown);
}
void SetShown(const Core::Ref<BaseButton>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

}  // namespace

void BundlesDownloadWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _loadingDescription, _progressbar, _downloadBtn, _downloadBtnText, _completeDescription,
           _completeBtn, _completeBtnText);
}

void BundlesDownloadWindow::Load() {
    SetTitle(Locale().assetsUpdate.title);
    auto manager = AssetsManager::Instance();
    // Errors are tested before the counts, so they win even if the counts are equal. Equal counts
    // mean complete, and that includes 0 of 0.
    if (!manager || manager->HasErrors)
        UpdateDesign(DownloadState::Error);
    else if (manager->UpdatedCount() == manager->TotalCount())
        UpdateDesign(DownloadState::Complete);
    else
        UpdateDesign(RunningState());
    UpdateProgressBar();
}

// Tells apart only the two states of an unfinished download; errors and completion are decided by
// the callers. Without a manager it answers Downloading.
BundlesDownloadWindow::DownloadState BundlesDownloadWindow::RunningState() const {
    auto manager = AssetsManager::Instance();
    return manager && manager->DownloadIsPaused ? DownloadState::Paused : DownloadState::Downloading;
}

// Switches between two sets of parts: the completion text with its button, or the description, bar
// and download button that the other three states share.
void BundlesDownloadWindow::UpdateDesign(DownloadState state) {
    _shownState = state;
    const auto& texts = Locale().assetsUpdate;
    const bool complete = state == DownloadState::Complete;
    SetShown(_loadingDescription, !complete);
    if (_progressbar) _progressbar->GetNode().SetActive(!complete);
    SetShown(_downloadBtn, !complete);
    SetShown(_completeDescription, complete);
    SetShown(_completeBtn, complete);
    if (complete) {
        if (_completeDescription) _completeDescription->SetText(texts.completeDescription);
        if (_completeBtnText) _completeBtnText->SetText(texts.playBtn);
        // The texts below belong to parts that are hidden once the download is complete.
        return;
    }
    if (_loadingDescription) {
        auto manager = AssetsManager::Instance();
        const int updated = manager ? manager->UpdatedCount() : 0;
        const int total = manager ? manager->TotalCount() : 0;
        // With 3 of 12 bundles updated the text ends in " 3/12"; the error text carries no count.
        _loadingDescription->SetText(state == DownloadState::Error ? texts.errorDescription
                                                                   : texts.description + " " + std::to_string(updated) +
                                                                         "/" + std::to_string(total));
    }
    // The label names what a click will do, not the current state: pause while downloading, start
    // while paused, repeat after an error.
    if (_downloadBtnText)
        _downloadBtnText->SetText(state == DownloadState::Downloading ? texts.pauseBtn
                                  : state == DownloadState::Paused    ? texts.startBtn
                                                                      : texts.repeatBtn);
}

// With 30 of 100 bytes downloaded and 10 more received by the current request, the share is 40 /
// 100 = 0.4. MIN_PROGRESS is the floor, so the bar does not drop below it even at a share of 0.
void BundlesDownloadWindow::UpdateProgressBar() {
    if (!_progressbar) return;
    auto manager = AssetsManager::Instance();
    const auto total = manager ? manager->TotalBytes() : 0;
    auto bytes = manager ? manager->DownloadedBytes() : 0;
    // The bundle on its way counts with what it has received, so the bar moves during a long one.
    if (_webRequest && Core::InternetChecker::IsConnectionAvailable())
        bytes += static_cast<decltype(bytes)>(_webRequest->ReceivedBytes());
    // Nothing known to download (0 of 0) reads as no progress, and the share never passes 1.
    const float share = total > 0 ? std::min(1.0f, static_cast<float>(bytes) / static_cast<float>(total)) : 0.0f;
    _progressbar->SetValue(std::max(share, MIN_PROGRESS), false);
}

// Received bytes grow between the manager's events, so the bar is polled here.
void BundlesDownloadWindow::OnUpdate() { UpdateProgressBar(); }

void BundlesDownloadWindow::OnDownloadBtnClick(Core::Ref<BaseButton> /*button*/) {
    // Without a connection the click only raises the alert; the pause flag and the design stay as
    // they were.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        if (auto* openers = IWindowOpenersPort::Current()) openers->ShowInternetAlert({}, false);
        return;
    }
    auto manager = AssetsManager::Instance();
    if (!manager) return;
    // The flag is flipped first because both the design and the restart depend on its new value.
    // The design is drawn before UpdateAssets, so a state reported by an event during that call is
    // drawn over it and not lost.
    manager->DownloadIsPaused = !manager->DownloadIsPaused;
    UpdateDesign(manager->DownloadIsPaused ? DownloadState::Paused : DownloadState::Downloading);
    if (!manager->DownloadIsPaused) manager->UpdateAssets();
}

void BundlesDownloadWindow::OnAssetDownloadStart(Core::Shared<BundleLibItem> /*bundle*/,
                                                 Core::Shared<BundleWebRequest> request) {
    // Kept so that UpdateProgressBar can add the bytes of the bundle on its way.
    _webRequest = std::move(request);
}

void BundlesDownloadWindow::OnAssetDownloadComplete(Core::Shared<BundleLibItem> /*bundle*/) {
    // Redraws the count in the description and keeps a paused download shown as paused.
    UpdateDesign(RunningState());
    // Dropped before the bar is refreshed, or the finished request's bytes would still be added to
    // the manager's total.
    _webRequest = {};
    UpdateProgressBar();
}

void BundlesDownloadWindow::OnAllAssetsLoaded(bool allArrived) {
    UpdateDesign(allArrived ? DownloadState::Complete : DownloadState::Error);
    // The test machine hears only of a download in which everything arrived.
    if (!allArrived) return;
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->DownloadBundlesCompleted();
}

void BundlesDownloadWindow::ReloadContent() {
    // Close took the listeners off, so a window used again has to attach them here.
    AttachListeners();
    Window::ReloadContent();
}

void BundlesDownloadWindow::AttachListeners() {
    // A second call without a detach between would add each handler twice, and one click would
    // then flip the pause flag back.
    if (_listening) return;
    _listening = true;
    if (_completeBtn) _completeBtn->AddClickListener(this, &BundlesDownloadWindow::OnCompleteBtnClick);
    if (_downloadBtn) _downloadBtn->AddClickListener(this, &BundlesDownloadWindow::OnDownloadBtnClick);
    if (auto manager = AssetsManager::Instance()) {
        manager->OnStart_AssetDownload.Add(this, &BundlesDownloadWindow::OnAssetDownloadStart);
        manager->OnComplete_AssetDownload.Add(this, &BundlesDownloadWindow::OnAssetDownloadComplete);
        manager->OnAllAssetsLoaded.Add(this, &BundlesDownloadWindow::OnAllAssetsLoaded);
    }
    Window::AttachListeners();
}

void BundlesDownloadWindow::DetachListeners() {
    // Cleared so that the next AttachListeners does its work again.
    _listening = false;
    if (_completeBtn) _completeBtn->RemoveClickListener(this, &BundlesDownloadWindow::OnCompleteBtnClick);
    if (_downloadBtn) _downloadBtn->RemoveClickListener(this, &BundlesDownloadWindow::OnDownloadBtnClick);
    if (auto manager = AssetsManager::Instance()) {
        manager->OnStart_AssetDownload.RemoveAll(this);
        manager->OnComplete_AssetDownload.RemoveAll(this);
        manager->OnAllAssetsLoaded.RemoveAll(this);
    }
    Window::DetachListeners();
}

void BundlesDownloadWindow::Close() {
    // Detached before the close starts, so later manager events no longer redraw this window. The
    // download itself is not paused here.
    DetachListeners();
    Window::Close();
}

}  // namespace Quorlin::Game
