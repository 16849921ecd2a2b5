#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Object.h"

namespace Quorlin::Core {

/// One state of a state machine: prepared asynchronously before it is entered, then entered
/// and later exited synchronously. Its type names it in every failure message.
class BaseState : public Object {
public:
    explicit BaseState(std::string type) : _type(std::move(type)) {}

    const std::string& Type() const { return _type; }

    /// Calls `onDone` when the state is ready to be entered; at once unless overridden.
    virtual void PrepareToEnter(Callback<void()> onDone) { onDone(); }
    virtual void PrepareToExit() {}

    void Enter() { PerformEnter(); }
    void Exit() { PerformExit(); }

protected:
    virtual void PerformEnter() = 0;
    virtual void PerformExit() = 0;

private:
    friend class BaseStateMachine;
    std::string _type;
};

/// The state every machine starts in and returns to when its screen unloads.
class EmptyState final : public BaseState {
public:
    static constexpr const char* TYPE = "Empty";
    EmptyState() : BaseState(TYPE) {}

protected:
    void PerformEnter() override {}
    void PerformExit() override {}
};

}  // namespace Quorlin::Core
