/*
 * Matches swipes against a fixed list of directions with a coroutine that looks once a frame. The
 * swipe handler stores just the latest direction and its time; the routine consumes that single
 * record step by step and raises the event after the last one. A restart stops the running routine
 * and starts a new one, because progress is held in the routine's own position in the list.
 */
#include "framework/input/EasterEggController.h"

#include "framework/SceneInstance.h"
#include "stage/input/Input.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {

STAGE_REGISTER(EasterEggController);

namespace {

constexpr EasterEggController::State kSequence[] = {EasterEggController::State::Up, EasterEggController::State::Right,
                                                    EasterEggController::State::Down, EasterEggController::State::Left,
                                                    EasterEggController::State::Up};

EasterEggController::State StateOf(Stage::SwipeDirection direction) {
    using S = EasterEggController::State;
    switch (direction) {
        case Stage::SwipeDirection::Up:
            return S::Up;
        case Stage::SwipeDirection::Right:
            return S::Right;
        case Stage::SwipeDirection::Down:
            return S::Down;
        case Stage::SwipeDirection::Left:
            return S::Left;
        case Stage::SwipeDirection::None:
            break;
    }
    return S::None;
}

}  // namespace

Ref<EasterEggController> EasterEggController::Instance() { return SceneInstance<EasterEggController>::Get(); }

void EasterEggController::OnStart() {
    SceneInstance<EasterEggController>::Set(*this);
    Stage::Input::OnSwipe().Add(this, &EasterEggController::HandleFingerSwipe);
    _stateMachine = StartRoutine(RunStateMachine());
}

void EasterEggController::OnDestroy() { SceneInstance<EasterEggController>::Clear(*this); }

void EasterEggController::HandleFingerSwipe(const Stage::Swipe& swipe) {
    // The larger axis wins; an exact diagonal or no movement is no swipe.
    State direction = StateOf(Stage::DirectionOf(swipe.delta));
    if (direction == State::None) return;
    _lastState = direction;
    _lastStateTime = static_cast<float>(Stage::Time::Now());
}

Routine EasterEggController::RunStateMachine() {
    for (State direction : kSequence) co_await SwipeStep(direction);
    OnEasterEggActivate.Raise();
    RestartStateMachine();
    co_await WaitFrame{};  // stopped by the restart: never resumed
}

Routine EasterEggController::SwipeStep(State direction) {
    while (_lastState != direction) {
        CheckError();
        co_await WaitFrame{};  // after a restart this routine is stopped and never resumed
    }
    // Consumes the swipe, or the next step would take it for a wrong direction: an Up left over
    // from step one would fail the wait for Right. The time stays, so the pause is measured from
    // this swipe.
    _lastState = State::None;
}

void EasterEggController::CheckError() {
    // Runs while the awaited direction has not come, so a stored direction here is a wrong one.
    if (_lastState != State::None) {
        RestartStateMachine();
        return;
    }
    // A time of -1 means no swipe since the restart, so the first step waits without limit. After
    // an Up at 10.0 s, a look at 13.1 s still without Right starts over.
    if (_lastStateTime > 0 && static_cast<float>(Stage::Time::Now()) - _lastStateTime > STATE_TIMEOUT)
        RestartStateMachine();
}

void EasterEggController::RestartStateMachine() {
    StopRoutine(_stateMachine);
    // Cleared before the new routine starts, so that it does not judge the swipe or the time that
    // caused this restart.
    _lastState = State::None;
    _lastStateTime = -1;
    _stateMachine = StartRoutine(RunStateMachine());
}

}  // namespace Quorlin::Core
