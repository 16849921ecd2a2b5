/*
 * Plays the entrance, turn, closing and exit of a row of item pictures with a head and an offer
 * picture. The controller's Show and Hide run as timed routines, while Rotate and Final start an
 * item's animation and wait for its completion event. Final is a chain: all items play, their
 * completions are counted, the offer picture appears, and then the items are hidden and the
 * caller's callback runs.
 */
#include "offers/ui/windows/WithImageItemTransition.h"

#include <utility>

#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(WithImageItemTransition);
STAGE_REGISTER(WithImageItemTransitionController);

namespace {

// A transition whose node, or a parent of it, is inactive counts as not shown, so no exit is
// played on it.
bool Shows(const Core::Ref<UiTransition>& transition) {
    return transition && transition->GetNode().ActiveInHierarchy();
}

}  // namespace

void WithImageItemTransition::Bind(Core::Fields& fields) {
    UiTransition::Bind(fields);
    METHODS(fields, OnCompleteRotate, OnCompleteFinal);
}

// The speed is put back to 1 so that one left by an earlier play does not carry over, and the
// state restarts even if it is already playing.
void WithImageItemTransition::PlayFromStart(std::string_view stateName) {
    if (auto animator = Animator()) {
        animator->SetSpeed(1);
        animator->Play(stateName, 0, 0);
    }
}

void WithImageItemTransition::Rotate(std::string_view stateName) {
    PlayFromStart(stateName);
    // Raised even when there is no animator, so listeners learn of the state either way.
    OnEnterRotateState.Raise();
}

void WithImageItemTransition::Final(std::string_view stateName) {
    PlayFromStart(stateName);
    OnEnterFinalState.Raise();
}

void WithImageItemTransitionController::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _headTransition, _offerPicTransition, _itemTransitions);
}

void WithImageItemTransitionController::Show() { StartRoutine(ShowRoutine()); }

Core::Routine WithImageItemTransitionController::ShowRoutine() {
    if (_headTransition) _headTransition->Show("on");
    for (std::size_t i = 0; i < _itemTransitions.size(); ++i) {
        if (auto item = _itemTransitions[i]) item->Show("on");
        // The wait follows an empty slot too, so an item's start depends on its index alone: item
        // 2 starts after two steps.
        co_await Core::WaitSeconds{ShowStep};
    }
}

void WithImageItemTransitionController::Hide() { StartRoutine(HideRoutine()); }

Core::Routine WithImageItemTransitionController::HideRoutine() {
    if (_headTransition) _headTransition->Hide("off");
    HideOfferPic();
    // Goes from the last item to the first; a hidden item is skipped but still takes its step.
    for (std::size_t i = _itemTransitions.size(); i-- > 0;) {
        if (Shows(Core::Ref<UiTransition>(_itemTransitions[i]))) _itemTransitions[i]->Hide("off");
        co_await Core::WaitSeconds{HideStep};
    }
}

void WithImageItemTransitionController::HideOfferPic() {
    if (Shows(_offerPicTransition)) _offerPicTransition->Hide("off");
}

void WithImageItemTransitionController::Rotate(std::size_t index, Core::Callback<void()> onDone) {
    if (index >= _itemTransitions.size() || !_itemTransitions[index]) {
        // With no item to turn, the callback runs at once, so a caller's sequence does not stall.
        if (onDone) onDone();
        return;
    }
    auto item = _itemTransitions[index];
    if (onDone)
        item->OnCompleteRotating.Add(this, [item, onDone] {
            // One-shot: the turn's end runs the callback, then every handler goes.
            onDone();
            if (item) item->OnCompleteRotating.Clear();
        });
    item->Rotate("rotate");
}

void WithImageItemTransitionController::Final(Core::Callback<void()> onDone) {
    _onFinalDone = std::move(onDone);
    _itemsFinalCompleteCount = 0;
    for (const auto& item : _itemTransitions) {
        if (!item) continue;
        // Removed before it is added, so calling Final again does not count one item twice.
        item->OnCompleteFinalize.Remove(this, &WithImageItemTransitionController::OnCompleteItemFinalize);
        item->OnCompleteFinalize.Add(this, &WithImageItemTransitionController::OnCompleteItemFinalize);
        item->Final("final");
    }
}

void WithImageItemTransitionController::OnCompleteItemFinalize() {
    // With three items, the first two completions return here and the third goes on to the offer
    // picture.
    if (++_itemsFinalCompleteCount < _itemTransitions.size()) return;
    _itemsFinalCompleteCount = 0;
    if (!_offerPicTransition) return OnFinalDone();
    _offerPicTransition->GetNode().SetActive(true);
    // Assigned, not added, so it replaces an earlier handler; OnFinalDone empties it again.
    _offerPicTransition->OnCompleteShowing = Core::Callback<void()>(this, [this] { OnFinalDone(); });
    _offerPicTransition->Show("on");
}

void WithImageItemTransitionController::OnFinalDone() {
    for (const auto& item : _itemTransitions) {
        if (!item) continue;
        item->OnCompleteFinalize.Remove(this, &WithImageItemTransitionController::OnCompleteItemFinalize);
        item->GetNode().SetActive(false);
    }
    if (_offerPicTransition) _offerPicTransition->OnCompleteShowing = {};
    // The member is emptied before the call, so a callback that starts Final again keeps its new
    // callback.
    if (auto done = std::exchange(_onFinalDone, {})) done();
}

}  // namespace Quorlin::Game
