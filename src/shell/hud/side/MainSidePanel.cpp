/*
 * Runs a side column through its show and hide, and drives the idle clips of both columns from one
 * shared rotation. On a show the column asks its items whether they want a place, listens to those
 * that do, and starts their clips beside the panel's slide; the first side to finish runs the
 * single stored completion. Once the column is shown, one idle clip plays at a time and its end
 * starts the next. An item must join or leave the active list before its clip starts, because the
 * clip's end is judged by that list.
 */
#include "shell/hud/side/MainSidePanel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "framework/Debug.h"
#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(MainRightSidePanel);
STAGE_REGISTER(MainLeftSidePanel);

namespace {

using ItemList = std::vector<Core::Ref<SidePanelItem>>;

/// The idle rotation both columns share: each column's copy of its active items and the
/// interleaved order built from the two.
struct IdleRotation {
    ItemList right;
    ItemList left;
    ItemList sequence;
    // The position to try next. It moves on as soon as a clip is started, so it points past the
    // playing item, and it may equal the sequence's size until TryPlayIdleAt wraps it.
    std::size_t index = 0;
    /// The item whose idle clip runs now; none while nothing plays.
    Core::Ref<SidePanelItem> playing;
    /// The pause before the next position is tried (owned by the column that waits).
    Stage::Tween retry;
    /// Failures in a row; a second one ends the rotation until it is built again.
    int failures = 0;

    void Clear() {
        right.clear();
        left.clear();
        sequence.clear();
        index = 0;
        playing = {};
        // Killed before the handle is dropped; otherwise the pending callback could still fire and
        // advance the emptied rotation.
        retry.Kill();
        retry = {};
        failures = 0;
    }
    bool Waiting() const { return retry.IsActive(); }
};

IdleRotation& Rotation() {
    static IdleRotation rotation;
    return rotation;
}

bool Contains(const ItemList& list, const SidePanelItem* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.Get() == item; });
}

/// Left 1, right 1, left 2, right 2, ..., then the rest of the longer list.
ItemList Interleave(const ItemList& left, const ItemList& right) {
    // Left {A, B, C} with right {X} gives A, X, B, C. Empty references are skipped, so the result
    // may be shorter than the two lists together.
    ItemList result;
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (i < left.size() && left[i]) result.push_back(left[i]);
        if (i < right.size() && right[i]) result.push_back(right[i]);
    }
    return result;
}

}  // namespace

MainSidePanel::MainSidePanel() : Panel(Core::MakeShared<MainSidePanelAnimator>()) {}

MainSidePanel::~MainSidePanel() = default;

const std::vector<Core::Ref<SidePanelItem>>& MainSidePanel::IdleAnimationSequence() { return Rotation().sequence; }

bool MainSidePanel::IdleIsPlaying() { return static_cast<bool>(Rotation().playing); }

void MainSidePanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    FIELDS(fields, _verticalScale, _verticalXPosition, _verticalHeight, _horizontalScale, _horizontalXPosition,
           _horizontalHeight);
}

void MainLeftSidePanel::Bind(Core::Fields& fields) {
    MainSidePanel::Bind(fields);
    FIELDS(fields, _layoutGroup);
}

// ---- Life cycle ----

void MainSidePanel::PerformInit() {
    Panel::PerformInit();
    // Starting from empty lists keeps a repeated init from collecting the same items twice.
    _items.clear();
    _activeItems.clear();
    for (const auto& item : GetNode().GetComponentsInChildren<SidePanelItem>(true)) {
        item->Init();
        // This listener stays until PerformDispose, while the show, hide and visibility listeners
        // come and go with each show and hide of the column.
        item->IdleAnimationFinishedEvent.Add(this, &MainSidePanel::OnItemIdleFinished);
        _items.push_back(item);
    }
    ApplyLayout();
}

bool MainSidePanel::TakeOrientationLayout() {
    // The stored -1 matches neither orientation, so a column not laid out yet gets its layout
    // here. Returns true only when the layout was applied anew.
    if (_laidOutVertical == (Core::ScreenUtil::IsVertical() ? 1 : 0)) return false;
    ApplyLayout();
    return true;
}

void MainSidePanel::ApplyLayout() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    _laidOutVertical = vertical ? 1 : 0;
    const float scale = vertical ? _verticalScale : _horizontalScale;
    const float height = vertical ? _verticalHeight : _horizontalHeight;
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) {
        // Only x comes from the orientation's fields; the column keeps its present y, and below it
        // keeps its present width.
        rect->SetAnchoredPosition({vertical ? _verticalXPosition : _horizontalXPosition, rect->AnchoredPosition().y});
        // A height of zero, the fields' default, or less leaves the present height alone.
        if (height > 0) rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    GetNode().SetLocalScale({scale, scale, scale});
}

void MainSidePanel::PerformBeforeShow() {
    _activeItems.clear();
    for (const auto& item : _items) {
        if (!item) continue;
        // The item settles its wish before it is read. After a hide the column's visibility
        // listener is off at this point, so a change made here does not also go through
        // ItemBecameVisible and start a clip ahead of the show.
        item->ActivateAndUpdateVisibilityAtPanel();
        const bool visible = item->IsVisibleAtPanel();
        item->GetNode().SetActive(visible);
        if (visible) {
            _activeItems.push_back(item);
            item->ShowAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemShowFinished);
            item->ShowAnimationFinishedEvent.Add(this, &MainSidePanel::OnItemShowFinished);
        }
        // Added for hidden items too, since one of them may ask for a place while the column is
        // up.
        item->VisibilityAtPanelChangedEvent.Remove(this, &MainSidePanel::OnItemVisibilityChanged);
        item->VisibilityAtPanelChangedEvent.Add(this, &MainSidePanel::OnItemVisibilityChanged);
    }
    // Called before the panel counts as shown, so it only prepares the order; PerformAfterShow
    // starts the first clip.
    RebuildIdleRotation();
    _shownActiveItemsCounter = 0;
    _forceAnimationComplete = false;
}

// When the other column's clip is already running, or a retry is pending, this does nothing and
// that clip or retry carries the rotation on.
void MainSidePanel::PerformAfterShow() { PlayNextIdle(); }

void MainSidePanel::PerformBeforeHide() {
    for (const auto& item : _activeItems) {
        if (!item) continue;
        item->HideAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemHideFinished);
        item->HideAnimationFinishedEvent.Add(this, &MainSidePanel::OnItemHideFinished);
    }
    _hiddenActiveItemsCounter = 0;
    _forceAnimationComplete = false;
}

void MainSidePanel::PerformAfterHide() {
    // Goes over all items and not just the active ones: an item that left while the column was up
    // may still be playing its hide clip and hold a listener.
    for (const auto& item : _items) {
        if (!item) continue;
        item->VisibilityAtPanelChangedEvent.Remove(this, &MainSidePanel::OnItemVisibilityChanged);
        item->ShowAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemShowFinished);
        item->HideAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemHideFinished);
        item->Deactivate();
    }
    _activeItems.clear();
    // Empties the copies of both columns. A column's items come back into the rotation when that
    // column next rebuilds it.
    Rotation().Clear();
}

void MainSidePanel::PerformDispose() {
    for (const auto& item : _items) {
        if (!item) continue;
        item->VisibilityAtPanelChangedEvent.Remove(this, &MainSidePanel::OnItemVisibilityChanged);
        item->IdleAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemIdleFinished);
        item->Dispose();
    }
    // The rotation must not keep pointing at this column's items.
    auto& rotation = Rotation();
    // The rotation is cleared only if it holds one of this column's items, so disposing a column
    // that is not in it leaves the other column's clips running.
    for (const auto& item : _items)
        if (Contains(rotation.sequence, item.Get()) || rotation.playing == item) {
            rotation.Clear();
            break;
        }
    _items.clear();
    _activeItems.clear();
    Panel::PerformDispose();
}

bool MainSidePanel::IsActive(const SidePanelItem& item) const { return Contains(_activeItems, &item); }

// ---- Items that change their mind ----

void MainSidePanel::OnItemVisibilityChanged(Core::Ref<SidePanelItem> item) {
    if (!item) return;
    if (item->IsVisibleAtPanel())
        ItemBecameVisible(item);
    else
        ItemBecameInvisible(item);
}

void MainSidePanel::ItemBecameVisible(const Core::Ref<SidePanelItem>& item) {
    // A hidden column shows the item at its next show.
    if (!GetNode().ActiveSelf() || IsActive(*item)) return;
    item->ShowAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemShowFinished);
    item->ShowAnimationFinishedEvent.Add(this, &MainSidePanel::OnItemShowFinished);
    // A hide still running for the item is superseded by this show.
    item->HideAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemHideFinished);
    item->GetNode().SetActive(true);
    // Joins the list before its clip starts, because OnItemShowFinished ignores items that are not
    // in it.
    _activeItems.push_back(item);
    RebuildIdleRotation();
    item->PlayShowAnimation();
}

void MainSidePanel::ItemBecameInvisible(const Core::Ref<SidePanelItem>& item) {
    if (!IsActive(*item)) return;
    // Taken off the list before the hide clip, so that the clip's end is handled as that of a
    // single departing item, which switches its node off, and is not counted towards a hide of the
    // whole column.
    std::erase_if(_activeItems, [&item](const auto& entry) { return entry.Get() == item.Get(); });
    RebuildIdleRotation();
    item->ShowAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemShowFinished);
    item->HideAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemHideFinished);
    item->HideAnimationFinishedEvent.Add(this, &MainSidePanel::OnItemHideFinished);
    item->PlayHideAnimation();
}

void MainSidePanel::OnItemShowFinished(Core::Ref<SidePanelItem> item) {
    if (!item || _forceAnimationComplete || !IsActive(*item)) return;
    ++_shownActiveItemsCounter;
    // With three active items the counts 1 and 2 wait and 3 completes the show. An item that joins
    // after the column is shown is counted too, but the state check keeps it from completing
    // anything.
    if (State() == PanelState::Showing && _shownActiveItemsCounter >= static_cast<int>(_activeItems.size()))
        CompleteCurrentAnimation();
}

void MainSidePanel::OnItemHideFinished(Core::Ref<SidePanelItem> item) {
    if (!item) return;
    if (!IsActive(*item)) {
        // An item that went while the column stayed.
        item->HideAnimationFinishedEvent.Remove(this, &MainSidePanel::OnItemHideFinished);
        if (_forceAnimationComplete) return;
        item->GetNode().SetActive(false);
        item->Deactivate();
        return;
    }
    // Outside a hide of the whole column, the end of an active item's hide clip has nothing to
    // complete.
    if (_forceAnimationComplete || State() != PanelState::Hiding) return;
    ++_hiddenActiveItemsCounter;
    if (_hiddenActiveItemsCounter >= static_cast<int>(_activeItems.size())) CompleteCurrentAnimation();
}

// ---- Show and hide ----

void MainSidePanel::StartItemAnimations(bool show, Core::Callback<void()> onDone) {
    // Stored before any clip starts, so that even a clip ending at once finds its completion. With
    // no active items the loop does nothing and the slide alone completes the animation.
    _onCurrentAnimationDone = std::move(onDone);
    // A copy: an item's clip may change the list.
    const auto items = _activeItems;
    for (const auto& item : items) {
        if (!item) continue;
        if (show)
            item->PlayShowAnimation();
        else
            item->PlayHideAnimation();
    }
}

void MainSidePanel::CompleteCurrentAnimation() {
    // Moved out and reset before the call: whichever of the slide and the clips comes second finds
    // nothing to run, and a completion that starts another animation can store a new callback
    // without losing it.
    auto done = std::move(_onCurrentAnimationDone);
    _onCurrentAnimationDone.Reset();
    if (done) done();
}

void MainSidePanel::ForceCompleteCurrentAnimation() {
    // Raised before the completion runs, so that clip ends arriving later are ignored. The next
    // PerformBeforeShow or PerformBeforeHide lowers it.
    _forceAnimationComplete = true;
    CompleteCurrentAnimation();
}

MainSidePanel* MainSidePanel::MainSidePanelAnimator::Column() const {
    // Gives null when the owner is not a side column; the show and hide then fall back to the
    // plain panel slide.
    return dynamic_cast<MainSidePanel*>(_ownerPanel.Get());
}

void MainSidePanel::MainSidePanelAnimator::AnimateShow(Core::Callback<void()> onDone) {
    auto* column = Column();
    if (!column) return PanelAnimator::AnimateShow(std::move(onDone));
    // The column keeps the panel's completion, and the slide is given CompleteCurrentAnimation in
    // its place, so both routes end in the same one-time call.
    column->StartItemAnimations(true, std::move(onDone));
    // The slide completes the show unless the items did first.
    PanelAnimator::AnimateShow(Core::Callback<void()>(column, &MainSidePanel::CompleteCurrentAnimation));
}

void MainSidePanel::MainSidePanelAnimator::AnimateHide(Core::Callback<void()> onDone) {
    auto* column = Column();
    if (!column) return PanelAnimator::AnimateHide(std::move(onDone));
    column->StartItemAnimations(false, std::move(onDone));
    PanelAnimator::AnimateHide(Core::Callback<void()>(column, &MainSidePanel::CompleteCurrentAnimation));
}

void MainSidePanel::MainSidePanelAnimator::ForceCurrentAnimationComplete() {
    auto* column = Column();
    // The slide stops where it is; the stored completion runs once.
    _currentAnimation.Kill();
    _onCurrentAnimationDone.Reset();
    if (column) column->ForceCompleteCurrentAnimation();
}

// ---- The idle rotation ----

void MainSidePanel::RebuildIdleRotation() {
    auto& rotation = Rotation();
    (IsRightColumn() ? rotation.right : rotation.left) = _activeItems;
    // Built from both copies whichever column changed, so that neither column's update leaves
    // the other's items out or the rotation without listeners.
    rotation.sequence = Interleave(rotation.left, rotation.right);
    // Any change starts the order from the first position with a clean failure count. The pending
    // retry is killed because it would advance an index that belonged to the old order.
    rotation.index = 0;
    rotation.failures = 0;
    rotation.retry.Kill();
    // A playing item that is still in the order keeps its turn, and its end moves the rotation on.
    // One that has gone is forgotten, or the rotation would wait for an end that may not come.
    if (rotation.playing && !Contains(rotation.sequence, rotation.playing.Get())) rotation.playing = {};
    if (State() == PanelState::Shown) PlayNextIdle();
}

void MainSidePanel::PlayNextIdle() {
    auto& rotation = Rotation();
    // One clip or one pause at a time: without these checks both columns could start clips side by
    // side. The failure limit holds until a rebuild or a clear resets the count.
    if (rotation.playing || rotation.Waiting() || rotation.sequence.empty() || rotation.failures >= 2) return;
    TryPlayIdleAt();
}

void MainSidePanel::TryPlayIdleAt() {
    auto& rotation = Rotation();
    try {
        // Wraps at the end: with three items, index 3 becomes 0.
        if (rotation.index >= rotation.sequence.size()) rotation.index = 0;
        auto item = rotation.sequence[rotation.index];
        if (item && item->State() == SidePanelItem::SidePanelState::Shown) {
            // Marked as playing, with the index moved on, before the clip starts, because
            // OnItemIdleFinished accepts only the marked item and then plays from the index as it
            // stands.
            rotation.playing = item;
            ++rotation.index;
            item->PlayIdleAnimation();
            rotation.failures = 0;
            return;
        }
        // Not shown yet: its turn passes after a moment.
        rotation.retry = Stage::Tween::DelayedCall(
            this, IdleRetryDelay,
            [this] {
                auto& r = Rotation();
                // The handle is emptied first, so that Waiting() cannot make PlayNextIdle return
                // early. The index then moves on: if position 1 was not shown, position 2 is tried
                // next.
                r.retry = {};
                ++r.index;
                PlayNextIdle();
            },
            true);
    } catch (const std::exception& error) {
        Core::Debug::LogWarning(std::string("Failed to play next icon idle animation! msg=") + error.what() +
                                " stackTrace=" + typeid(error).name() + " stackTrace end");
        // The index had already moved past the item when its clip threw, so it is set back along
        // with the playing mark; a mark left in place would block each later start.
        rotation.index = 0;
        rotation.playing = {};
        // The first position is tried again after the usual pause, not at once; failing there too
        // ends the rotation until the columns build it again.
        if (++rotation.failures >= 2) return;
        rotation.retry = Stage::Tween::DelayedCall(
            this, IdleRetryDelay,
            [this] {
                // Unlike the retry above, the index is not advanced, so position 0 gets its turn.
                Rotation().retry = {};
                PlayNextIdle();
            },
            true);
    }
}

void MainSidePanel::OnItemIdleFinished(Core::Ref<SidePanelItem> item) {
    auto& rotation = Rotation();
    // An end reported by an item that no longer holds the turn must not start a second clip.
    if (!item || rotation.playing != item) return;
    // Cleared even when this column is on its way out, so the shared rotation is not left marked
    // as busy.
    rotation.playing = {};
    if (_forceAnimationComplete || State() != PanelState::Shown) return;
    PlayNextIdle();
}

}  // namespace Quorlin::Game
