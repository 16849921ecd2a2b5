/*
 * Load takes a snapshot of the money box and hides the chest, and AnimateShowChildren then shows
 * the chest and plays its clip from the start. Nothing is credited until the dimming layer's hide
 * event, which adds the snapshot's count to the box and then runs the caller's callback. Disposal
 * drops the subscription and the hold on the box.
 */
#include "offers/ui/moneybox/DoggyBankLevelOverlay.h"

#include <utility>

#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/ui/moneybox/MoneyBoxLevelFill.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(DoggyBankLevelOverlay);

namespace {
constexpr const char* kDoggyBankFillState = "in";
}

void DoggyBankLevelOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _chest, _currentCoinsCountText, _takeText, _addCount, _animator);
}

void DoggyBankLevelOverlay::Load(Core::Callback<void()> onDone) {
    if (_chest) _chest->SetActive(false);
    _onDone = std::move(onDone);
    _offerData = CurrentMoneyBox();
    if (auto hider = Hider()) {
        // Removing first keeps a repeated Load from subscribing twice and crediting the level
        // twice.
        hider->OnHiderHide.Remove(this, &DoggyBankLevelOverlay::AddCrystalsOnHiderHided);
        hider->OnHiderHide.Add(this, &DoggyBankLevelOverlay::AddCrystalsOnHiderHided);
    }
    const auto fill = _offerData ? MoneyBoxLevelFill::Begin(*_offerData) : MoneyBoxLevelFill();
    _maxCount = fill.maxCount;
    _currentCoinsCount = fill.before;
    _finalCoins = fill.added;
    _afterCoinsCount = fill.after;
}

void DoggyBankLevelOverlay::AnimateShowChildren() {
    if (_chest) _chest->SetActive(true);
    if (_animator) _animator->Play(kDoggyBankFillState, 0, 0);
    OnAnimateShowDone();
}

void DoggyBankLevelOverlay::AddCrystalsOnHiderHided() {
    // An offer disposed since Load gets no crystals, but the callback below still runs.
    if (_offerData && !_offerData->IsDisposed()) _offerData->AddCollectedCoinCount(_finalCoins);
    Unsubscribe();
    // Emptied before the call, so the callback cannot run twice.
    if (auto onDone = std::exchange(_onDone, Core::Callback<void()>())) onDone();
}

void DoggyBankLevelOverlay::Unsubscribe() {
    if (auto hider = Hider()) hider->OnHiderHide.Remove(this, &DoggyBankLevelOverlay::AddCrystalsOnHiderHided);
}

void DoggyBankLevelOverlay::PerformDispose() {
    Unsubscribe();
    _offerData.Reset();
}

}  // namespace Quorlin::Game
