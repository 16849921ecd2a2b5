// What the reward items of the pass window call back: help bubbles, the window's locks around
// a collect, and leaving the window for a decor preview or to put a won skin in place.
#include <cmath>
#include <string>
#include <utility>

#include "base/Enum.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/help/BattlePassWindowHelpPanel.h"
#include "events/battlepass/ui/items/RectPlace.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibrary.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/story/LocationLibItem.h"
#include "library/rewards/DropItem.h"
#include "location/screen/PreviewDecors.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/hud/GameUIController.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

/// The location of the decor that a skin belongs to; 0 when it has none.
int LocationOf(const DecorSkinLibItem& skin) {
    // Follows skin to decor to location and tolerates a gap at each step: a missing library, an
    // unknown decor id or a decor without a location ends in 0.
    auto decors = DecorLibrary::Instance();
    auto decor = decors ? decors->GetItem(skin.decorId) : Core::Shared<DecorLibItem>();
    auto location = decor ? decor->Location() : Core::Shared<LocationLibItem>();
    return location ? location->id : 0;
}

}  // namespace

// Help bubbles.

bool BattlePassWindow::IsTopItemPos(const BattlePassDropItem& item) const {
    // Without a scroll rect or its transform there is nothing to measure, and the item counts as a
    // top one, so its bubble goes below.
    auto view =
        _scrollRect ? _scrollRect->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    if (!view) return true;
    // How far below the view's top edge the item stands: in the upper half, the bubble goes below.
    const glm::vec3 local = _scrollRect->GetNode().InverseTransformPoint(item.GetNode().Position());
    const auto rect = view->GetRect();
    // The distance is taken from the top edge in the view's own space. With a view 1000 high and a
    // TopMargin of, say, 50, the limit is 450: an item 400 below the edge is a top item, one 460
    // below it is not.
    return std::abs(rect.YMax() - local.y) < rect.height / 2 - TopMargin;
}

// Puts the already loaded panel at the item's anchor and shows it. The anchor lies on the side
// opposite to the item's half of the view, so the bubble opens towards the middle. The callers
// have checked _helpPanel, which is used here without a test.
void BattlePassWindow::PlaceBubble(const BattlePassDropItem& item, bool isTopPos) {
    auto anchor = isTopPos ? item.BottomHelpPanelPos() : item.TopHelpPanelPos();
    if (anchor && _bg) {
        // The anchor sits somewhere inside the row, so its world position is brought into the
        // space of _bg before x and y are copied. The panel's z is left as it was.
        const glm::vec3 local = _bg->InverseTransformPoint(anchor->Position());
        auto panel = Core::Ref<Stage::Node>(&_helpPanel->GetNode());
        SetLocalAxis(panel, 0, local.x);
        SetLocalAxis(panel, 1, local.y);
    }
    // The panel is shown even when the anchor or _bg is missing; it then appears where it last
    // stood.
    _helpPanel->Show();
}

void BattlePassWindow::ShowGroupDropInfo(Core::Ref<BattlePassDropItem> item) {
    if (!item || !_helpPanel) return;
    // The side is worked out once and handed to both calls, so that the panel's content and its
    // anchor agree on it.
    const bool isTopPos = IsTopItemPos(*item);
    _helpPanel->LoadDrop(*item, isTopPos);
    PlaceBubble(*item, isTopPos);
}

// Same steps as ShowGroupDropInfo, with the panel filled through LoadText instead of LoadDrop.
// Loading comes before placing, because PlaceBubble also shows the panel.
void BattlePassWindow::ShowTextBubble(Core::Ref<BattlePassDropItem> item) {
    if (!item || !_helpPanel) return;
    const bool isTopPos = IsTopItemPos(*item);
    _helpPanel->LoadText(*item, isTopPos);
    PlaceBubble(*item, isTopPos);
}

// Decor previews.

void BattlePassWindow::OnDecorItemClick(const std::vector<Core::Shared<DecorSkinLibItem>>& skins,
                                        BattlePassDropItem::BPDropState state) {
    // The lock is held until LoadDecorBundles answers. Failed downloads are answered too, with
    // false, so the callback releases the lock in that case as well.
    Lock();
    // The callback may run after this call has returned, so it takes the preview and the state by
    // value.
    PreviewDecors preview{skins, 0};
    LoadDecorBundles(skins, Core::Callback<void(bool)>(this, [this, preview, state](bool loaded) {
                         Unlock();
                         // The window can be closed while the bundles load. The lock has been
                         // released by now, but the screen must not be switched on behalf of a
                         // window that is gone.
                         if (loaded && !IsClosedOrClosing()) ShowDecorPreview(preview, state);
                     }));
}

void BattlePassWindow::OnDecorsBtnClick(Core::Ref<BaseButton>) {
    Lock();
    // Shows the window's own skins, with the controller's central decor as the second value where
    // a click on a single item passes 0.
    PreviewDecors preview{_decorSkins, _controller->CentralDecor()};
    LoadDecorBundles(_decorSkins, Core::Callback<void(bool)>(this, [this, preview](bool loaded) {
                         Unlock();
                         if (loaded && !IsClosedOrClosing())
                             ShowDecorPreview(preview, BattlePassDropItem::BPDropState::None);
                     }));
}

// Hands the normalised scroll position to the controller, which is not closed along with the
// window. Call it before Close, while the scroll rect still stands where the player left it.
void BattlePassWindow::KeepScrollPosition() {
    if (_scrollRect) _controller->SetBeforePreviewScrollPosition(_scrollRect->VerticalNormalizedPosition());
}

void BattlePassWindow::ShowDecorPreview(const PreviewDecors& preview, BattlePassDropItem::BPDropState state) {
    // Tested before anything changes: with no skins the window stays open and the HUD is
    // untouched. It also makes the front() call below valid.
    if (preview.Decors.empty()) {
        Core::Debug::LogWarning("decorSkins.Decors length 0 in ShowDecorPreview, drop state = " +
                                std::string(Core::EnumName(state)));
        return;
    }
    _controller->LogOpenedDecorsPreview();
    if (auto hud = GameUIController::Instance()) hud->SwitchToEmpty();
    // The order matters from here: the position is read from the open window, then the window
    // closes, and the location screen comes last.
    KeepScrollPosition();
    Close();
    if (auto screens = ScreenManager::Instance())
        screens->SwitchToLocationScreenForDecorPreview(LocationOf(*preview.Decors.front()), preview, {});
}

// Won skins.

void BattlePassWindow::OnDecorSkinGet(Core::Shared<DecorSkinLibItem> decorSkin) {
    if (!decorSkin) return;
    // Pairs with AllowInteraction in the callback, which runs whether or not the bundle loaded. A
    // null skin returns before the lock is taken, so nothing has to be undone for it.
    LockInteraction();
    LoadDecorBundles({decorSkin}, Core::Callback<void(bool)>(this, [this, decorSkin](bool loaded) {
                         AllowInteraction();
                         if (loaded && !IsClosedOrClosing()) ShowDecorDropGet(decorSkin);
                     }));
}

// Leaves the window as ShowDecorPreview does, but for putting the won skin in place. It is reached
// with the non-null skin that OnDecorSkinGet captured.
void BattlePassWindow::ShowDecorDropGet(Core::Shared<DecorSkinLibItem> decorSkin) {
    if (auto hud = GameUIController::Instance()) hud->SwitchToEmpty();
    KeepScrollPosition();
    Close();
    if (auto screens = ScreenManager::Instance())
        screens->SwitchToLocationScreenForDecorDropSet(LocationOf(*decorSkin), decorSkin, {});
}

void BattlePassWindow::OnNpcSkinGet(Core::Shared<NpcSkinLibItem> npcSkin) {
    if (!npcSkin) return;
    LockInteraction();
    // Kept before the load here, whereas the decor path keeps it just before closing.
    KeepScrollPosition();
    std::vector<Core::Shared<BundleLibItem>> bundles;
    auto library = BundleLibrary::Instance();
    // A missing bundle is only warned about. The list stays empty and the loaded flag stays true,
    // so the missing record does not count as a failed load.
    if (auto bundle = library ? library->GetItem(npcSkin->bundle) : Core::Shared<BundleLibItem>())
        bundles.push_back(bundle);
    else
        Core::Debug::LogWarning("npcSkin id " + std::to_string(npcSkin->id) + " bundle empty!");
    // The error callback and the completion share this flag, and both can run after the function
    // has returned, so it lives on the heap. It starts true and any failed download turns it
    // false.
    auto loaded = std::make_shared<bool>(true);
    auto process = PreloadSkinAssets(bundles, Core::Callback<void(Core::Shared<BundleLibItem>)>(
                                                  this, [loaded](Core::Shared<BundleLibItem>) { *loaded = false; }));
    process->Execute(Core::Callback<void()>(this, [this, loaded, npcSkin] {
        AllowInteraction();
        // Interaction is given back above this test, so a failed load leaves the window open and
        // usable.
        if (!*loaded || IsClosedOrClosing()) return;
        Close();
        if (auto screens = ScreenManager::Instance())
            screens->SwitchToDressingScreenForDropSet(NpcBodyPartLibrary::GetDressingType(npcSkin->npcBodyPart),
                                                      npcSkin->npc,
                                                      Core::MakeShared<WardrobeSkinDropItem>(npcSkin->id));
    }));
}

// Bundles.

void BattlePassWindow::LoadDecorBundles(const std::vector<Core::Shared<DecorSkinLibItem>>& skins,
                                        Core::Callback<void(bool)> onDone) {
    // Collects the bundles that can be found, loads them and passes onDone one answer for the
    // whole list.
    std::vector<Core::Shared<BundleLibItem>> bundles;
    auto library = BundleLibrary::Instance();
    for (const auto& skin : skins) {
        // A null skin or an unknown bundle is logged and left out, without counting as a failure.
        // Of three skins with one bundle missing, two are loaded and onDone still gets true if
        // both succeed.
        auto bundle = library && skin ? library->GetItem(skin->bundleId) : Core::Shared<BundleLibItem>();
        if (bundle)
            bundles.push_back(bundle);
        else
            Core::Debug::LogWarning("decor skin id " + std::to_string(skin ? skin->id : 0) + " bundle empty!");
    }
    auto loaded = std::make_shared<bool>(true);
    auto process = PreloadSkinAssets(bundles, Core::Callback<void(Core::Shared<BundleLibItem>)>::Unowned(
                                                  [loaded](Core::Shared<BundleLibItem>) { *loaded = false; }));
    // Runs once the process is through all bundles. One failure does not stop the others, since
    // DownloadAsset finishes its action after an error too; the flag carries the failure to this
    // point.
    process->Execute(Core::Callback<void()>::Unowned([loaded, onDone] {
        if (onDone) onDone(*loaded);
    }));
}

// Builds the process without starting it: the caller runs Execute with its own completion. Each
// action holds its own copy of the bundle and of onError, because the list passed in may be gone
// by then.
Core::Shared<Core::Process> BattlePassWindow::PreloadSkinAssets(
    const std::vector<Core::Shared<BundleLibItem>>& bundles,
    Core::Callback<void(Core::Shared<BundleLibItem>)> onError) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "BattlePassWindow.PreloadSkinAssets");
    for (const auto& bundle : bundles)
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned(
            [bundle, onError](Core::ProcessDone done) { DownloadAsset(bundle, onError, std::move(done)); }));
    return process;
}

// Loads one bundle and must end in onDone on each path, or the process in PreloadSkinAssets would
// wait for good. onError is called before onDone, so the caller's flag is set before the process
// can finish.
void BattlePassWindow::DownloadAsset(const Core::Shared<BundleLibItem>& bundle,
                                     Core::Callback<void(Core::Shared<BundleLibItem>)> onError,
                                     Core::Callback<void()> onDone) {
    // No bundle, or one without a binary file, means nothing to download: it is done, not failed.
    if (!bundle || bundle->file.binary.empty()) return onDone();
    auto assets = AssetsController::Instance();
    auto factory = assets ? assets->GetAssetFactory(bundle, false) : Core::Shared<IAssetFactory>();
    if (!factory) {
        if (onError) onError(bundle);
        return onDone();
    }
    // Ready or failed, the bundle answers once: the other answer is then ignored.
    auto answered = std::make_shared<bool>(false);
    factory->HandleOnBundleReady(Core::Callback<void()>::Unowned([answered, onDone] {
        // exchange returns the old value and sets the flag in one step. The first answer sees
        // false and goes on; a later one sees true and leaves, so onDone cannot run twice for one
        // bundle.
        if (std::exchange(*answered, true)) return;
        onDone();
    }));
    factory->HandleOnBundleError(Core::Callback<void()>::Unowned([answered, bundle, onError, onDone] {
        if (std::exchange(*answered, true)) return;
        if (onError) onError(bundle);
        onDone();
    }));
}

}  // namespace Quorlin::Game
