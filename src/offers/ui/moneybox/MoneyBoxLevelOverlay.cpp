/*
 * Runs the level overlay from the snapshot taken in Load to the crediting of the crystals. A hide
 * can start in two ways, by a tap or by the clip reaching its end mark, and the animator's speed
 * together with _hideFromOverlay tells them apart. Crediting waits for the dimming layer's hide
 * event, after which the player is saved and the caller's callback runs.
 */
#include "offers/ui/moneybox/MoneyBoxLevelOverlay.h"

#include <utility>

#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/ui/moneybox/MoneyBoxLevelAnimHelper.h"
#include "offers/ui/moneybox/MoneyBoxLevelFill.h"
#include "offers/ui/moneybox/MoneyBoxTexts.h"
#include "player/Player.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(MoneyBoxLevelOverlay);

namespace {
constexpr const char* kMoneyBoxFillState = "in";
constexpr const char* kFullState = "in2";
}  // namespace

void MoneyBoxLevelOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _chest, _currentCoinsCountLabel, _takeLabel, _addCount, _animator, _animHelper);
}

void MoneyBoxLevelOverlay::Load(Core::Callback<void()> onDone) {
    if (_animHelper) {
        // Remove before Add, here and for the hider below, keeps one subscription each when Load
        // runs again.
        _animHelper->OnHideDone.Remove(this, &MoneyBoxLevelOverlay::OnHideChestDone);
        _animHelper->OnHideDone.Add(this, &MoneyBoxLevelOverlay::OnHideChestDone);
    }
    if (_chest) _chest->SetActive(false);
    _onDone = std::move(onDone);
    _offerData = CurrentMoneyBox();
    if (auto hider = Hider()) {
        hider->OnHiderHide.Remove(this, &MoneyBoxLevelOverlay::AddCrystalsOnHiderHided);
        hider->OnHiderHide.Add(this, &MoneyBoxLevelOverlay::AddCrystalsOnHiderHided);
    }
    const auto fill = _offerData ? MoneyBoxLevelFill::Begin(*_offerData) : MoneyBoxLevelFill();
    _maxCount = fill.maxCount;
    _currentCoinsCount = fill.before;
    _addedCrystalls = fill.added;
    _afterCoinsCount = fill.after;
    // Chosen by the count before the level: a box going from 90 to 100 of 100 still plays the
    // filling clip, though its label already reads full.
    _animState = fill.WasFull() ? kFullState : kMoneyBoxFillState;

    const auto& texts = MoneyBoxTexts();
    if (_currentCoinsCountLabel)
        _currentCoinsCountLabel->SetText(fill.IsFull() ? texts.panels.moneyBox.fullLabel
                                                       : std::to_string(_afterCoinsCount));
    if (_addCount) _addCount->SetText("+ " + std::to_string(_addedCrystalls));
    if (_takeLabel) _takeLabel->SetText(fill.CanTake() ? texts.overlays.moneyBoxLevel.take : std::string());
    // A hurried hide leaves the speed at HurriedSpeed, and a reused overlay would then take its
    // next hide for a hurried one.
    if (_animator) _animator->SetSpeed(1);
    _hideFromOverlay = false;
}

void MoneyBoxLevelOverlay::AnimateShowChildren() {
    if (_chest) _chest->SetActive(true);
    if (_animator) _animator->Play(_animState, 0, 0);
    OnAnimateShowDone();
}

void MoneyBoxLevelOverlay::AnimateHideChildren() {
    // Ends the hide at once when there is no clip to wait for, when the clip has already finished,
    // or when a further hide comes during the hurried run.
    if (!_animator || _hideFromOverlay || _animator->Speed() >= HurriedSpeed) {
        OnAnimateHideDone();
        return;
    }
    // A tap: the box hurries out, and the hide ends with its animation.
    _animator->SetSpeed(HurriedSpeed);
}

void MoneyBoxLevelOverlay::OnHideChestDone() {
    if (_animHelper) _animHelper->OnHideDone.Remove(this, &MoneyBoxLevelOverlay::OnHideChestDone);
    // At the hurried speed a hide is already under way and was waiting for this mark, so it only
    // has to be completed.
    if (_animator && _animator->Speed() >= HurriedSpeed) {
        OnAnimateHideDone();
        return;
    }
    // The clip ended by itself, so the hide starts here; the flag must be set first, or
    // AnimateHideChildren would speed up a finished clip and wait for a mark that has passed.
    _hideFromOverlay = true;
    Hide();
}

void MoneyBoxLevelOverlay::AddCrystalsOnHiderHided() {
    if (_offerData && !_offerData->IsDisposed()) _offerData->AddCollectedCoinCount(_addedCrystalls);
    // Saved after the crystals are added, so the save includes them.
    if (auto player = Player::Instance()) player->ForcedSave();
    Unsubscribe();
    if (auto onDone = std::exchange(_onDone, Core::Callback<void()>())) onDone();
}

void MoneyBoxLevelOverlay::Unsubscribe() {
    if (auto hider = Hider()) hider->OnHiderHide.Remove(this, &MoneyBoxLevelOverlay::AddCrystalsOnHiderHided);
}

void MoneyBoxLevelOverlay::PerformDispose() {
    Unsubscribe();
    if (_animHelper) _animHelper->OnHideDone.Remove(this, &MoneyBoxLevelOverlay::OnHideChestDone);
    _offerData.Reset();
}

}  // namespace Quorlin::Game
