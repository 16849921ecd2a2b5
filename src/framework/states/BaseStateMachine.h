#pragma once

#include <stdexcept>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "framework/states/BaseState.h"

namespace Quorlin::Core {

/// A failure inside a state, naming the state and the step.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The states before and after a change.
struct StateChangeData {
    StateChangeData(Shared<BaseState> previousState, Shared<BaseState> nextState)
        : PreviousState(std::move(previousState)), NextState(std::move(nextState)) {}
    Shared<BaseState> PreviousState;
    Shared<BaseState> NextState;
};

/// Holds one current state and switches to another one at a time: the target is prepared
/// (possibly over several frames), then the current state exits and the target enters.
/// Set up in two steps, so that OnSetState of a derived machine sees the first state:
/// `auto machine = BaseStateMachine::Create<MyMachine>("name");`.
class BaseStateMachine : public Object, public IUpdateHandler {
public:
    explicit BaseStateMachine(std::string name) : _name(std::move(name)) {}

    template <class T, class... A>
    static Shared<T> Create(A&&... args) {
        auto machine = MakeShared<T>(std::forward<A>(args)...);
        machine->Init();
        return machine;
    }
    /// Enters the empty state; call once, right after construction.
    void Init();

    static const Shared<BaseState>& EMPTY_STATE();

    const Shared<BaseState>& CurrentState() const { return _currentState; }
    const std::string& Name() const { return _name; }
    bool IsActive() const { return _isActive; }
    bool IsSwitching() const { return static_cast<bool>(_transitionTargetState); }

    /// Registers with the frame hub, so an updatable current state gets per-frame calls.
    void Activate();
    void Deactivate();
    void Update() override;

    void SetInitialState(Shared<BaseState> state);
    void SwitchToState(Shared<BaseState> targetState, Callback<void()> onComplete = {});
    void SwitchToEmptyState(Callback<void()> onComplete = {});

    void Log(const std::string& message) { (void)message; }

protected:
    /// Called whenever the current state changes; `previous` is empty on the first entry.
    virtual void OnSetState(const Shared<BaseState>& previous, const Shared<BaseState>& current) {
        (void)previous;
        (void)current;
    }

private:
    void SetCurrentState(Shared<BaseState> state);
    void CompleteSwitch(const Shared<BaseState>& target, const Callback<void()>& onComplete);

    Shared<BaseState> _currentState;
    Ref<IUpdateHandler> _currentUpdatableState;
    bool _isActive = false;
    Shared<BaseState> _transitionTargetState;
    std::string _name;
};

}  // namespace Quorlin::Core
