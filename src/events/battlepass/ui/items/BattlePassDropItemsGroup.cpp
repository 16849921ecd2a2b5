/*
 * Runs one stage row by handing loads, states, listeners and open animations on to its free and
 * paid items, while it switches the stage mark between number and star itself. Load comes first,
 * since it hides the star that SetParent or the animation from SetOpenAnim later turns on.
 * References are tested before use, so a row bound without one of its parts skips that part's
 * work.
 */
#include "events/battlepass/ui/items/BattlePassDropItemsGroup.h"

#include <string>
#include <utility>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassDropItemsGroup);

namespace {
using D = Core::DebugTweenShortcutExtensions;
}

void BattlePassDropItemsGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _levelStar, _levelNumber, _freeItem, _paidItem, _levelIco, _content, _canvas);
}

// Loads both items with the same pass and step and starts the paid item's shimmer. Step 0 is a row
// without a number: the label is hidden and the star is left as it was.
void BattlePassDropItemsGroup::Load(Core::Ref<BattlePass> pass, std::optional<Drops> freeDrops,
                                    std::optional<Drops> paidDrops, std::int32_t stepNumber,
                                    const BattlePassDropItem::DecorClick& onDecorClick) {
    if (_freeItem) _freeItem->Load(pass, std::move(freeDrops), stepNumber, false, onDecorClick);
    if (_paidItem) {
        _paidItem->Load(pass, std::move(paidDrops), stepNumber, true, onDecorClick);
        _paidItem->TogglePaidIdleAnimation(true);
    }
    if (stepNumber == 0) {
        if (_levelNumber) _levelNumber->GetNode().SetActive(false);
        return;
    }
    if (_levelStar) _levelStar->SetActive(false);
    if (_levelNumber) {
        // A reused row may come here with its number hidden, by an earlier load for step 0 or by
        // ShowStar(true), so it is switched on again.
        _levelNumber->GetNode().SetActive(true);
        _levelNumber->SetText(std::to_string(stepNumber));
    }
}

void BattlePassDropItemsGroup::ShowStar(bool star) {
    if (_levelStar) _levelStar->SetActive(star);
    if (_levelNumber) _levelNumber->GetNode().SetActive(!star);
}

void BattlePassDropItemsGroup::SetParent(Core::Ref<Stage::Node> parent, bool completed, bool animated) {
    GetNode().SetParent(std::move(parent), false);
    // A completed row that will be animated keeps its number here, because the callback inserted
    // by SetOpenAnim swaps in the star.
    if (completed && !animated) ShowStar(true);
}

void BattlePassDropItemsGroup::SetFreeItemState(bool isTaken, bool isAvailable) {
    if (_freeItem) _freeItem->SetState(isTaken, isAvailable);
}

void BattlePassDropItemsGroup::SetPaidItemState(bool isTaken, bool isAvailable) {
    if (!_paidItem) return;
    _paidItem->SetState(isTaken, isAvailable);
    // The purchase check follows the new state, and the free item has no such step.
    _paidItem->CheckPurchased();
}

void BattlePassDropItemsGroup::SetDisabledIfTimeEnd() {
    if (_freeItem) _freeItem->SetDisabledIfTimeEnd();
    if (_paidItem) _paidItem->SetDisabledIfTimeEnd();
}

void BattlePassDropItemsGroup::ClearItems() {
    if (_freeItem) _freeItem->Clear();
    if (_paidItem) _paidItem->Clear();
}

void BattlePassDropItemsGroup::AddListeners() {
    if (_freeItem) _freeItem->AddListeners();
    if (_paidItem) _paidItem->AddListeners();
}

// Adds the row's part to a sequence the caller owns, with times counted from delay. With a delay
// of 1 the icon shrinks at 1.6, grows from 1.7 to 1.8, turns into the star at 1.75 in mid-growth
// and settles at 1.85. Without the icon the star swap is not inserted either.
void BattlePassDropItemsGroup::SetOpenAnim(Stage::Sequence& sequence, float delay) {
    if (_paidItem) _paidItem->SetOpenAnim(sequence, delay);
    if (_freeItem) _freeItem->SetOpenAnim(sequence, delay);
    if (!_levelIco) return;
    sequence.Insert(delay + 0.6f, D::DOScaleDbg(_levelIco, "BattlePassDropItemsGroup:SetOpenAnim1", 0.9f, 0.1f));
    sequence.Insert(delay + 0.7f, D::DOScaleDbg(_levelIco, "BattlePassDropItemsGroup:SetOpenAnim2", 1.1f, 0.1f));
    // The sequence is not the row's own, so the callback holds a reference and tests it before
    // touching the row.
    sequence.InsertCallback(delay + 0.75f, [row = Core::Ref<BattlePassDropItemsGroup>(this)] {
        if (row) row->ShowStar(true);
    });
    sequence.Insert(delay + 0.85f, D::DOScaleDbg(_levelIco, "BattlePassDropItemsGroup:SetOpenAnim3", 1, 0.1f));
}

// Switches the content node rather than the row's own node, and only on a real change; the shimmer
// is told on each call.
void BattlePassDropItemsGroup::SetActive(bool active) {
    if (_content && _content->ActiveSelf() != active) _content->SetActive(active);
    if (_paidItem) _paidItem->TogglePaidIdleAnimation(active);
}

bool BattlePassDropItemsGroup::IsContentShown() const { return _content && _content->ActiveSelf(); }

void BattlePassDropItemsGroup::LockRaycast() {
    if (_canvas) _canvas->SetBlocksRaycasts(false);
}

void BattlePassDropItemsGroup::UnlockRaycast() {
    if (_canvas) _canvas->SetBlocksRaycasts(true);
}

bool BattlePassDropItemsGroup::TakesRays() const { return _canvas && _canvas->BlocksRaycasts(); }

}  // namespace Quorlin::Game
