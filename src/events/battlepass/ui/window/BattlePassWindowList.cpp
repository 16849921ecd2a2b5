// The pass window's reward list: one row per stage, above the lock line while reached and below it
// otherwise, the take state of every reward, the culling of rows out of view and the scrolling.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "base/Log.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/items/BattlePassDropItemsGroup.h"
#include "events/battlepass/ui/items/BigPrizeBPItem.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/util/QZExtension.h"
#include "location/characters/BorrowedCharacter.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Rect.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/layout/ContentSizeFitter.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

namespace {

// Gives an empty reference for a node without a RectTransform, so the result needs a test before
// use.
Core::Ref<Stage::RectTransform> RectOf(const Stage::Node& node) { return node.GetComponent<Stage::RectTransform>(); }

}  // namespace

// Runs the action on the rows in stage order and skips empty entries.
void BattlePassWindow::ForEachGroup(const std::function<void(BattlePassDropItemsGroup&)>& action) const {
    for (const auto& group : _dropItemsGroups)
        if (group) action(*group);
}

// With the node inactive the routine is dropped, not queued.
void BattlePassWindow::StartListRoutine(Core::Routine routine) {
    // A window waiting to be shown starts its routines again once shown.
    if (GetNode().ActiveInHierarchy()) StartRoutine(std::move(routine));
}

void BattlePassWindow::TryCorrectGroups() {
    const auto stages = static_cast<std::int32_t>(_controller->RewardsByStep().size());
    const auto made = static_cast<std::int32_t>(_dropItemsGroups.size());
    // With 30 stages and no rows yet, rows 0 to 29 are made and CreateItemsDrop puts each in its
    // place. Once the counts match, existing rows are only sorted: at stage 4, rows 5 to 29 go
    // below the line. Rows that should move above it are left to the order routines.
    if (made != stages) {
        for (std::int32_t index = made; index < stages; ++index) CreateItemsDrop(index);
    } else {
        for (std::int32_t index = CurrentStage() + 1; index < made; ++index)
            if (_dropItemsGroups[index]) _dropItemsGroups[index]->SetParent(_futurePlace, false, false);
    }
    CorrectLockButton();
    // Comes after the rows are made, so that new ones get their listeners too.
    ForEachGroup([](BattlePassDropItemsGroup& group) { group.AddListeners(); });
}

void BattlePassWindow::CreateItemsDrop(std::int32_t index) {
    auto node = _dropItemsGroupTemplate->Clone();
    auto group = node ? node->GetComponent<BattlePassDropItemsGroup>() : Core::Ref<BattlePassDropItemsGroup>();
    // Nothing is added to the list in this case, so the count stays short of the stages and the
    // next TryCorrectGroups tries again.
    if (!group) {
        Core::Log::Error("BattlePassWindow: the row template has no BattlePassDropItemsGroup");
        return;
    }
    node->SetName("Stage" + std::to_string(index));
    node->SetActive(true);
    // The other methods use a row's position in this list as its stage number, so rows must be
    // created in rising order of index.
    _dropItemsGroups.push_back(group);
    // The true and false select the free and the paid drop of the stage, as they do for
    // CheckItemIsTaken.
    group->Load(_controller, _controller->GetDrop(index, true), _controller->GetDrop(index, false), index,
                BattlePassDropItem::DecorClick(this, &BattlePassWindow::OnDecorItemClick));
    // Stages count from 0 and the current one is reached: at stage 3, rows 0 to 3 go above the
    // line, four in all.
    const bool reached = index <= CurrentStage();
    group->SetParent(reached ? _completedPlace : _futurePlace, reached, false);
}

// Hides the lock button once the pass is bought and the tickets are all collected. It does not
// show the button again if either stops being true.
void BattlePassWindow::CorrectLockButton() {
    if (_controller->IsPurchased() && _controller->HasCollectAllTickets() && _lockButton)
        _lockButton->GetNode().SetActive(false);
}

// Gives both rewards of each row two facts: whether they were taken and whether the stage is
// reached. At stage 2, rows 0, 1 and 2 count as reached and row 3 does not.
void BattlePassWindow::SetItemsState() {
    const std::int32_t stage = CurrentStage();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(_dropItemsGroups.size()); ++index) {
        auto& group = _dropItemsGroups[index];
        if (!group) continue;
        group->SetFreeItemState(_controller->CheckItemIsTaken(index, true), stage >= index);
        group->SetPaidItemState(_controller->CheckItemIsTaken(index, false), stage >= index);
    }
}

void BattlePassWindow::RelayoutCompleted() {
    auto fitter = _completedPlace->GetComponent<Stage::ContentSizeFitter>();
    if (!fitter) return;
    // Switching the fitter off and on again makes it fit the completed place anew after a row was
    // moved in.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
}

void BattlePassWindow::SettleAllReached() {
    // The child count stands for the number of reached rows, so _completedPlace must hold nothing
    // but rows.
    if (_completedPlace->ChildCount() != _dropItemsGroups.size()) return;
    if (_borderLine) _borderLine->SetAlpha(0);
    if (!_controller->HasBigPrize() || !_bigPrizeItem) return;
    if (auto layout = _bigPrizeItem->GetNode().GetComponent<Stage::VerticalLayoutGroup>()) {
        auto padding = layout->Padding();
        // Only the third padding value is replaced; the other three are written back as read.
        layout->SetPadding({padding.x, padding.y, BigPrizeTopInsetAllReached, padding.w});
    }
}

// Moves newly reached rows above the line without the unlock animation, one per frame. At stage 4
// with three rows above, the target is 5, so rows 3 and 4 move. If the count already equals the
// target the loop does nothing, but SettleAllReached still runs.
Core::Routine BattlePassWindow::TryUpdateItemsOrdersDelayed() {
    const auto target = static_cast<std::size_t>(CurrentStage()) + 1;
    if (target < _completedPlace->ChildCount()) co_return;
    // The rows above the line are the first ones of the list, so their count is also the index of
    // the next row to move.
    for (auto index = _completedPlace->ChildCount(); index < target && index < _dropItemsGroups.size(); ++index) {
        if (auto& group = _dropItemsGroups[index]) group->SetParent(_completedPlace, true, false);
        co_await Core::WaitEndOfFrame{};
        RelayoutCompleted();
    }
    SettleAllReached();
}

void BattlePassWindow::OnUpdate() {
    PerFrameStep();
    // The panel and the show animation move the character's place.
    if (_character && _character->Character()) FollowCharacterPoint();
}

void BattlePassWindow::PerFrameStep() {
    // Walks a copy, so a step may add or remove steps in _onUpdate without breaking this loop.
    for (const auto& step : std::vector<std::function<void()>>(_onUpdate)) step();
    auto touchRect = _itemsClickRect ? RectOf(*_itemsClickRect) : Core::Ref<Stage::RectTransform>();
    auto viewRect = _scrollRect ? RectOf(_scrollRect->GetNode()) : Core::Ref<Stage::RectTransform>();
    if (!viewRect) return;
    const auto view = Core::QZExtensions::QZExtension::WorldRect(*viewRect);
    // Without a click area of its own, the list takes touches over the whole view.
    const auto touch = touchRect ? Core::QZExtensions::QZExtension::WorldRect(*touchRect) : view;
    ForEachGroup([&](BattlePassDropItemsGroup& group) {
        auto rect = RectOf(group.GetNode());
        if (!rect) return;
        const auto own = Core::QZExtensions::QZExtension::WorldRect(*rect);
        if (Overlaps(touch, own))
            group.UnlockRaycast();
        else
            group.LockRaycast();
        // Hidden rows are measured in each pass too, which is how they come back when they scroll
        // into view.
        group.SetActive(Overlaps(view, own));
    });
}

// The corners are sorted first, so a rect with negative width or height is still compared
// properly. The comparisons are strict: a row from y 100 to 150 does not overlap an area from 0 to
// 100.
bool BattlePassWindow::Overlaps(const Stage::Rect& area, const Stage::Rect& row) {
    const glm::vec2 aMin = glm::min(area.Min(), area.Max()), aMax = glm::max(area.Min(), area.Max());
    const glm::vec2 rMin = glm::min(row.Min(), row.Max()), rMax = glm::max(row.Min(), row.Max());
    return aMin.y < rMax.y && aMax.y > rMin.y && aMax.x > rMin.x && aMin.x < rMax.x;
}

// Turns a row's place in the content into a scroll position, where 1 is the top and 0 the bottom.
// With content 2000, view 1000, a row at y -600 of height 200 and a TopMargin of, say, 100, t is
// (600 - 100 - 100) / 1000 = 0.4 and the result 0.6.
float BattlePassWindow::ScrollPositionFor(float rowY, float rowHeight, float contentHeight, float viewHeight) {
    const float range = contentHeight - viewHeight;
    // A list that does not scroll has the top as its only position.
    if (range <= 0) return 1;
    const float t = (std::abs(rowY) - rowHeight / 2 - TopMargin) / range;
    // The first rows can give a negative t and the last ones a t above 1; they end at the top and
    // at the bottom.
    return t < 0 ? 1 : 1 - std::min(t, 1.0f);
}

float BattlePassWindow::GetDropItemPos(std::int32_t index) const {
    // An index out of range, such as -1, or an empty entry scrolls to the top.
    if (index < 0 || index >= static_cast<std::int32_t>(_dropItemsGroups.size()) || !_dropItemsGroups[index] ||
        !_scrollRect)
        return 1;
    auto content = _scrollRect->Content();
    auto view = RectOf(_scrollRect->GetNode());
    auto row = RectOf(_dropItemsGroups[index]->GetNode());
    if (!content || !view || !row) return 1;
    // Measured in the content's space, because the row's parent may be either the completed or the
    // future place.
    const glm::vec3 local = content->GetNode().InverseTransformPoint(row->GetNode().Position());
    return ScrollPositionFor(local.y, row->Size().y, content->Size().y, view->Size().y);
}

// Finds the first row with a drop still to take, looking at the free one before the paid one. Paid
// drops count only once the pass is bought, and places without a drop are passed over. With
// nothing left the answer is 0, the first row. Whether the stage is reached is not tested.
std::int32_t BattlePassWindow::GetFirstUnTakenItemsGroupIndex() const {
    const bool bought = _controller->IsPurchased();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(_dropItemsGroups.size()); ++index) {
        const auto& group = _dropItemsGroups[index];
        if (!group) continue;
        auto free = group->FreeItem();
        auto paid = group->PaidItem();
        if (!_controller->CheckItemIsTaken(index, true) && free && free->Drop()) return index;
        if (bought && !_controller->CheckItemIsTaken(index, false) && paid && paid->Drop()) return index;
    }
    return 0;
}

Core::Routine BattlePassWindow::MoveToFirstUnTakenItem() {
    // Two frames pass before positions are read, so that rows made or moved in this frame can be
    // laid out first.
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitEndOfFrame{};
    if (_scrollTween) _scrollTween.Kill(false);
    auto scroll = _scrollRect;
    _scrollTween = scroll->DOVerticalNormalizedPos(GetDropItemPos(GetFirstUnTakenItemsGroupIndex()), ScrollSeconds);
}

Core::Routine BattlePassWindow::MoveToScrollNormalizePos(float pos) {
    co_await Core::WaitEndOfFrame{};
    co_await Core::WaitEndOfFrame{};
    // A scroll still running is stopped, or two tweens would drive the same position.
    if (_scrollTween) _scrollTween.Kill(false);
    _scrollTween = _scrollRect->DOVerticalNormalizedPos(pos, ScrollSeconds);
}

}  // namespace Quorlin::Game
