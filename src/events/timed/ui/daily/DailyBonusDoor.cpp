/*
 * Drives a door's animator and its day plate together, so that the two agree in each state.
 * Opening is the one state with an ending: the animator's entry into the opened state is passed on
 * as OnOpenAnimationDone.
 */
#include "events/timed/ui/daily/DailyBonusDoor.h"

#include "events/timed/ui/daily/DailyBonusDoorTable.h"
#include "framework/util/AnimatorStateEvent.h"
#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(DailyBonusDoor);

void DailyBonusDoor::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animatorState, _table);
}

void DailyBonusDoor::Play(const char* state) {
    if (_animatorState && _animatorState->animator) _animatorState->animator->Play(state);
}

void DailyBonusDoor::SetDayCount(int day) {
    if (_table) _table->SetDayCount(day);
}

void DailyBonusDoor::SetDisabledState() {
    Play(DisabledState);
    if (_table) _table->Hide();
}

void DailyBonusDoor::SetClosedState() {
    Play(ClosedState);
    if (_table) _table->Show();
}

void DailyBonusDoor::SetOpenState() {
    // The listener is placed before the animation starts, so that the opened state can't be
    // entered unheard. The flag keeps a repeated call from registering it again.
    if (_animatorState && !_openedListening) {
        _animatorState->statesEnterActions[OpenedState] = Core::Callback<void()>(this, &DailyBonusDoor::OnOpened);
        _openedListening = true;
    }
    Play(OpenState);
    if (_table) _table->AnimateHide();
}

void DailyBonusDoor::OnOpened() { OnOpenAnimationDone.Raise(); }

}  // namespace Quorlin::Game
