/*
 * Runs the switch from one state to the next. SwitchToState checks the request, marks the target
 * as pending and prepares both states; the target's callback then leads to CompleteSwitch, which
 * exits the old state, enters the new one and stores it. The pending target doubles as the lock
 * that refuses a second switch meanwhile. Failures in a state's step are rethrown as StateError
 * with the state and step in the text.
 */
#include "framework/states/BaseStateMachine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "base/text/Format.h"

namespace Quorlin::Core {
namespace {

/// Raised by the switch completion; PrepareToEnter passes it on unchanged.
class SwitchStepError : public StateError {
public:
    SwitchStepError(const std::string& message, const BaseStateMachine* raisedBy)
        : StateError(message), raisedBy(raisedBy) {}
    // Tells this machine's own failure from that of another machine which a state drives inside
    // its PrepareToEnter.
    const BaseStateMachine* raisedBy;
};

std::string Describe(const std::exception& e) {
    // The stack of a native exception is not kept, so its part of the text is empty.
    return std::string("msg=") + e.what() + ", stack=" + " stackEnd";
}

// A state of type Menu whose Enter throws "no data" gives "State(Menu).Enter failed due error:
// msg=no data, stack= stackEnd".
std::string StepFailed(const BaseState& state, const char* step, const std::exception& e) {
    return "State(" + state.Type() + ")." + step + " failed due error: " + Describe(e);
}

std::string ClassName(const BaseState& state) {
    const char* mangled = typeid(state).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; if it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

}  // namespace

// One instance serves all machines, so switching to the empty state while in it is refused as a
// switch to the current state.
const Shared<BaseState>& BaseStateMachine::EMPTY_STATE() {
    static const Shared<BaseState> empty = MakeShared<EmptyState>();
    return empty;
}

void BaseStateMachine::Init() { SetInitialState(EMPTY_STATE()); }

void BaseStateMachine::SetCurrentState(Shared<BaseState> state) {
    auto previous = std::exchange(_currentState, std::move(state));
    // Empty when the state does not implement IUpdateHandler; Update then does nothing.
    _currentUpdatableState = RefCast<IUpdateHandler>(Ref<BaseState>(_currentState));
    OnSetState(previous, _currentState);
}

void BaseStateMachine::Activate() {
    if (_isActive) return;
    _isActive = true;
    Juggler::AddUpdateHandler(Ref<IUpdateHandler>(this));
}

void BaseStateMachine::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    Juggler::RemoveUpdateHandler(Ref<IUpdateHandler>(this));
}

void BaseStateMachine::Update() {
    if (auto state = _currentUpdatableState.Lock()) state->Update();
}

// There is no state to exit here, and exceptions from the state pass through without the
// StateError text. The pending target is cleared only after OnSetState has run.
void BaseStateMachine::SetInitialState(Shared<BaseState> state) {
    _transitionTargetState = state;
    state->PrepareToEnter(Callback<void()>(this, [this, state] {
        state->PerformEnter();
        SetCurrentState(state);
        _transitionTargetState.Reset();
    }));
}

void BaseStateMachine::SwitchToEmptyState(Callback<void()> onComplete) {
    SwitchToState(EMPTY_STATE(), std::move(onComplete));
}

void BaseStateMachine::SwitchToState(Shared<BaseState> targetState, Callback<void()> onComplete) {
    if (!targetState) throw std::logic_error("Target state cant be null!");
    // Compares objects, not types: another instance of the current state's class is accepted.
    if (targetState == _currentState)
        throw std::logic_error("Target state must differ from current state! (" + _currentState->Type() + ")");
    if (_transitionTargetState)
        throw std::logic_error(Format("Another state transition in progress! ({0}) -> ({1}) Tried to reach {2}",
                                      _currentState->Type(), _transitionTargetState->Type(), ClassName(*targetState)));
    // Set before any state code runs, so a switch attempted from PrepareToExit or PrepareToEnter
    // is refused.
    _transitionTargetState = targetState;
    try {
        _currentState->PrepareToExit();
    } catch (const std::exception& e) {
        throw StateError(StepFailed(*_currentState, "PrepareToExit", e));
    }
    try {
        targetState->PrepareToEnter(
            Callback<void()>(this, [this, targetState, onComplete] { CompleteSwitch(targetState, onComplete); }));
    } catch (const SwitchStepError& e) {
        // PrepareToEnter may call back at once, as the default does, so errors from CompleteSwitch
        // can surface here. They already name their step and must not be wrapped again as a
        // PrepareToEnter failure.
        if (e.raisedBy == this) throw;
        throw StateError(StepFailed(*targetState, "PrepareToEnter", e));
    } catch (const std::exception& e) {
        throw StateError(StepFailed(*targetState, "PrepareToEnter", e));
    }
}

// While the target enters, CurrentState still returns the state that has just exited.
void BaseStateMachine::CompleteSwitch(const Shared<BaseState>& target, const Callback<void()>& onComplete) {
    try {
        _currentState->PerformExit();
    } catch (const std::exception& e) {
        throw SwitchStepError(StepFailed(*_currentState, "Exit", e), this);
    }
    try {
        target->PerformEnter();
    } catch (const std::exception& e) {
        throw SwitchStepError(StepFailed(*target, "Enter", e), this);
    }
    SetCurrentState(target);
    // Cleared before onComplete, so that callback may start the next switch; OnSetState, which
    // runs earlier, may not.
    _transitionTargetState.Reset();
    if (onComplete) onComplete();
}

}  // namespace Quorlin::Core
