/*
 * Shows a side-panel icon while downloads are incomplete and opens the download window on a tap.
 * Init hides the icon and starts watching the downloader; each activation tries to watch again and
 * may show the icon. The downloader's event then hides it or raises the reminder mark.
 */
#include "shell/hud/side/DownloadBundlesItem.h"

#include "net/assets/downloads/AssetsManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DownloadBundlesItem);

void DownloadBundlesItem::Bind(Core::Fields& fields) {
    TriggeredSidePanelItem::Bind(fields);
    FIELDS(fields, _reminder);
}

void DownloadBundlesItem::Init() {
    TriggeredSidePanelItem::Init();
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(0);
    SetIsVisibleAtPanel(false);
    if (_reminder) _reminder->SetActive(false);
    _btn = GetNode().GetComponentInChildren<BaseButton>(true);
    if (_btn) {
        // Remove before add, so a second Init still leaves one click listener.
        _btn->RemoveClickListener(this, &DownloadBundlesItem::OnClick);
        _btn->AddClickListener(this, &DownloadBundlesItem::OnClick);
    }
    WatchDownloads();
}

void DownloadBundlesItem::WatchDownloads() {
    auto downloads = AssetsManager::Instance();
    // The loading run makes the downloader after the HUD: the first activation finds it then.
    if (!downloads || downloads.Get() == _watched.Get()) return;
    // Remembering the downloader makes later activations return early; a different instance is
    // subscribed to and checked afresh.
    _watched = downloads;
    downloads->OnAllAssetsLoaded.Remove(this, &DownloadBundlesItem::OnAllAssetsLoaded);
    downloads->OnAllAssetsLoaded.Add(this, &DownloadBundlesItem::OnAllAssetsLoaded);
    // Asked for after subscribing, so that a result raised during the check is not missed.
    downloads->CheckAssetsForUpdate();
}

void DownloadBundlesItem::ActivateAndUpdateVisibilityAtPanel() {
    WatchDownloads();
    auto downloads = AssetsManager::Instance();
    // With 3 of 5 updated the icon appears; with 5 of 5 this leaves visibility alone, as hiding
    // belongs to OnAllAssetsLoaded.
    if (downloads && downloads->UpdatedCount() < downloads->TotalCount() && !IsVisibleAtPanel())
        SetIsVisibleAtPanel(true);
}

void DownloadBundlesItem::OnAllAssetsLoaded(bool allLoaded) {
    if (_reminder) _reminder->SetActive(!allLoaded);
    if (allLoaded) SetIsVisibleAtPanel(false);
}

void DownloadBundlesItem::OnClick(Core::Ref<BaseButton> /*button*/) {
    GameWindowManager::OpenBundlesDownloadWindow(true);
    if (_reminder) _reminder->SetActive(false);
}

void DownloadBundlesItem::Dispose() {
    if (_btn) _btn->RemoveClickListener(this, &DownloadBundlesItem::OnClick);
    if (auto downloads = AssetsManager::Instance())
        downloads->OnAllAssetsLoaded.Remove(this, &DownloadBundlesItem::OnAllAssetsLoaded);
}

}  // namespace Quorlin::Game
