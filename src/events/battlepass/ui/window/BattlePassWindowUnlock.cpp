// The stage unlock of the pass window: after new stages were reached, the list goes to the last
// stage shown, the bar fills the stages passed, their rows move above the lock line, the line
// splits open and the new rows pop their take buttons. The window takes no touches meanwhile.
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/items/BattlePassDropItemsGroup.h"
#include "events/battlepass/ui/items/BigPrizeBPItem.h"
#include "events/battlepass/ui/items/ProgressBar.h"
#include "events/battlepass/ui/items/RectPlace.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

using D = Core::DebugTweenShortcutExtensions;

// The times fit together on one sequence: the halves part from 0 to 0.4 seconds, the rows open
// from 0.4, and the halves close again from 0.8 to 1.2. Changing one of them means checking the
// others.
constexpr float SplitSeconds = 0.4f;
// Added to a half's own width, so each half moves by more than its full length.
constexpr float SplitGap = 100;
constexpr float OpenDelay = 0.4f;
constexpr float CloseAt = 0.8f;

Core::Ref<Stage::CanvasGroup> GroupOf(const Core::Ref<Stage::Node>& node) {
    return node ? node->GetComponent<Stage::CanvasGroup>() : Core::Ref<Stage::CanvasGroup>();
}

// Gives 0 for a missing node or one without a RectTransform; the half then moves by the gap alone.
float WidthOf(const Core::Ref<Stage::Node>& node) {
    auto rect = node ? node->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    return rect ? rect->Size().x : 0;
}

void SetLocalX(const Core::Ref<Stage::Node>& node, float x) { SetLocalAxis(node, 0, x); }

/// A plain tween of a line half's local x, through its anchored position.
Stage::Tween MoveX(const Core::Ref<Stage::Node>& node, float x, float seconds) {
    // The target is given as a local x, but the tween works on the anchored position, so it is
    // converted first. A node without a RectTransform is moved by its local x directly. The node
    // itself must not be null.
    auto rect = node->GetComponent<Stage::RectTransform>();
    if (!rect) return node->DOLocalMoveX(x, seconds);
    return rect->DOAnchorPosX(AnchoredForLocal(*node, 0, x), seconds);
}

}  // namespace

// Starts a chain in which each step begins the next: scroll, progress bar, row moves, split
// animation, FinishUnlock. Interaction is locked here and given back only in FinishUnlock, so a
// step that does not call on leaves the window locked.
void BattlePassWindow::StartUnlockSequence() {
    LockInteraction();
    StartListRoutine(MoveToLockButton(Core::Callback<void()>(this, &BattlePassWindow::UpdateProgressBar)));
}

Core::Routine BattlePassWindow::MoveToLockButton(Core::Callback<void()> onDone) {
    // The routine lets the current frame end before the row's position is read.
    co_await Core::WaitEndOfFrame{};
    if (_scrollTween) _scrollTween.Kill(false);
    // Scrolls to the stage shown before the unlock, not the new one, so that the player sees the
    // bar fill from there. The next step hangs on the end of this tween.
    _scrollTween = D::DOVerticalNormalizedPosDbg(_scrollRect, "BattlePassWindow:MoveToFirstUnTakenItem",
                                                 GetDropItemPos(_controller->PreviousStage()), ScrollSeconds)
                       .OnComplete([onDone] {
                           if (onDone) onDone();
                       });
}

void BattlePassWindow::UpdateProgressBar() {
    if (_borderLineAnim) {
        // Active but transparent: the animated line takes part in the scene while the bar fills,
        // and becomes visible once it has been placed over the still one.
        _borderLineAnim->SetActive(true);
        if (auto group = GroupOf(_borderLineAnim)) group->SetAlpha(0);
    }
    _progressBar->UpdateValue(Core::Callback<void()>(this, &BattlePassWindow::UpdateItemOrdersAnimated));
}

// Lays the animated line over the still one. They may have different parents, so the world
// position is converted into the space of the animated line's parent, and only x and y are taken.
void BattlePassWindow::PlaceAnimatedLine() {
    if (!_borderLineAnim || !_borderLine) return;
    auto parent = _borderLineAnim->Parent();
    const glm::vec3 world = _borderLine->GetNode().Position();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    SetLocalAxis(_borderLineAnim, 0, local.x);
    SetLocalAxis(_borderLineAnim, 1, local.y);
}

void BattlePassWindow::UpdateItemOrdersAnimated() {
    _movedGroups.clear();
    // The layout group is off during the animation because it would set the positions of the
    // halves that the tweens move.
    if (_borderAnimLayout) _borderAnimLayout->SetEnabled(false);
    if (_scrollRect) _scrollRect->SetEnabled(false);
    PlaceAnimatedLine();
    // The animated line appears after it was placed, and the still one is hidden in the same call,
    // so one replaces the other without a gap.
    if (auto group = GroupOf(_borderLineAnim)) group->SetAlpha(1);
    if (_borderLineIcoAnim) _borderLineIcoAnim->Play("idle");
    if (_borderLine) _borderLine->SetAlpha(0);
    StartListRoutine(UpdateItemOrdersAnimatedRoutine());
}

Core::Routine BattlePassWindow::UpdateItemOrdersAnimatedRoutine() {
    const auto target = static_cast<std::size_t>(CurrentStage()) + 1;
    if (target < _completedPlace->ChildCount()) {
        // More rows are above the line than stages are reached (the tickets were lowered): the
        // rows stay, and the window is given back as the sequence's end would give it.
        FinishUnlock();
        co_return;
    }
    // Same walk as in TryUpdateItemsOrdersDelayed, but the moved rows are remembered, since
    // PlayUnlockAnimation has to open just those. From stage 2 to 4 the target is 5 and rows 3 and
    // 4 are moved.
    for (auto index = _completedPlace->ChildCount(); index < target && index < _dropItemsGroups.size(); ++index) {
        if (auto& group = _dropItemsGroups[index]) {
            group->SetParent(_completedPlace, true, true);
            _movedGroups.push_back(group);
        }
        // One row per frame: the completed place is refitted after each move.
        co_await Core::WaitEndOfFrame{};
        RelayoutCompleted();
    }
    if (_completedPlace->ChildCount() == _dropItemsGroups.size() && _controller->HasBigPrize() && _bigPrizeItem)
        if (auto layout = _bigPrizeItem->GetNode().GetComponent<Stage::VerticalLayoutGroup>()) {
            auto padding = layout->Padding();
            layout->SetPadding({padding.x, padding.y, BigPrizeTopInsetAllReached, padding.w});
        }
    PlayUnlockAnimation();
}

void BattlePassWindow::PlayUnlockAnimation() {
    if (_sequence) _sequence.Kill(true);
    // Taken once, after all moves, and captured by the callbacks, so the whole sequence follows
    // one ending.
    const bool allReached = _completedPlace->ChildCount() == _dropItemsGroups.size();
    // The resting positions are stored before any tween starts; the closing part needs them after
    // the halves have moved.
    _leftLineX = _borderAnimLeftLine ? _borderAnimLeftLine->LocalPosition().x : 0;
    _rightLineX = _borderAnimRightLine ? _borderAnimRightLine->LocalPosition().x : 0;
    const float leftWidth = WidthOf(_borderAnimLeftLine);
    const float rightWidth = WidthOf(_borderAnimRightLine);
    _sequence = Stage::Sequence(this);
    // The left half goes left and the right half goes right by its width plus the gap. With x at
    // -50 and a width of 300 the left half ends at -450.
    if (_borderAnimLeftLine)
        _sequence.Insert(0, MoveX(_borderAnimLeftLine, _leftLineX - (leftWidth + SplitGap), SplitSeconds));
    if (_borderAnimRightLine)
        _sequence.Insert(0, MoveX(_borderAnimRightLine, _rightLineX + rightWidth + SplitGap, SplitSeconds));
    _sequence.InsertCallback(0, [this] {
        if (_borderLineIcoAnim) _borderLineIcoAnim->Play("unlock");
    });
    _sequence.InsertCallback(OpenDelay, [this] {
        if (_scrollTween) _scrollTween.Kill(false);
        // The position is worked out when the callback fires, not while the sequence is built, so
        // it reflects the list with the rows already moved.
        _scrollTween = D::DOVerticalNormalizedPosDbg(_scrollRect, "BatttlePassWindow:MoveToFirstUnTakenItem",
                                                     GetDropItemPos(_controller->PreviousStage()), ScrollSeconds);
    });
    // The rows put their opening into the same sequence, so OnComplete also waits for them.
    for (auto& group : _movedGroups)
        if (group) group->SetOpenAnim(_sequence, OpenDelay);
    // The still line may have moved with the list since the split, so the animated one is laid
    // over it again before it closes. With all stages reached there is no line left to close: it
    // is hidden and the halves go back at once, ready for another use.
    _sequence.InsertCallback(CloseAt, [this, allReached] {
        PlaceAnimatedLine();
        if (!allReached) return;
        if (_borderLineAnim) _borderLineAnim->SetActive(false);
        SetLocalX(_borderAnimLeftLine, _leftLineX);
        SetLocalX(_borderAnimRightLine, _rightLineX);
    });
    if (!allReached) {
        if (_borderAnimLeftLine) _sequence.Insert(CloseAt, MoveX(_borderAnimLeftLine, _leftLineX, SplitSeconds));
        if (_borderAnimRightLine) _sequence.Insert(CloseAt, MoveX(_borderAnimRightLine, _rightLineX, SplitSeconds));
    }
    _sequence.OnComplete([this, allReached] {
        // The still line takes over again, unless every row is above it and nothing remains to be
        // divided.
        if (_borderLine) _borderLine->SetAlpha(allReached ? 0 : 1);
        FinishUnlock();
    });
}

// Undoes what the sequence switched off and is the one way out of it. The routine's early exit
// comes here too, without any animation having run, so nothing here may rely on _sequence.
void BattlePassWindow::FinishUnlock() {
    if (_borderLineAnim) _borderLineAnim->SetActive(false);
    if (_borderAnimLayout) _borderAnimLayout->SetEnabled(true);
    if (_borderLine && _completedPlace->ChildCount() < _dropItemsGroups.size()) _borderLine->SetAlpha(1);
    if (_scrollRect) _scrollRect->SetEnabled(true);
    _sequence = {};
    _movedGroups.clear();
    // The take states are set after the rows have reached their final places, and touches are
    // allowed last, so the player meets finished rows.
    SetItemsState();
    AllowInteraction();
}

}  // namespace Quorlin::Game
