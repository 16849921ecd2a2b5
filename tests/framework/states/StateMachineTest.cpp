/*
 * Drives a state machine through switches, refusals, failures and frame updates, and compares what
 * happened with a shared log. Step and Ticking write their steps into that log, and Machine adds a
 * line whenever the current state is replaced, so one list shows the order across states and
 * machine. A Step can keep the completion callback of its preparation, which holds a switch half
 * done until Release is called, or throw in a chosen step. Tests empty the log with Take between
 * phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/HubFixture.h"
#include "framework/states/BaseStateMachine.h"

namespace Quorlin::Core::Testing {
namespace {

using CallLog = std::vector<std::string>;

/// A state that logs its steps; it can hold its preparation back or fail in a chosen step.
class Step : public BaseState {
public:
    Step(std::string type, CallLog& log) : BaseState(std::move(type)), _log(log) {}

    void PrepareToEnter(Callback<void()> onDone) override {
        _log.push_back(Type() + ".prepare");
        if (failIn == "prepare") throw std::runtime_error("no prepare");
        // Keeping the callback leaves the machine in mid-switch; calling it at once makes the
        // whole switch run inside SwitchToState.
        if (holdPreparation)
            _pending = std::move(onDone);
        else
            onDone();
    }
    void PrepareToExit() override {
        _log.push_back(Type() + ".prepareExit");
        if (failIn == "prepareExit") throw std::runtime_error("no prepareExit");
    }
    // The callback is moved out before it is called, so _pending is already empty while the switch
    // goes on. Call this only after a held preparation.
    void Release() { std::exchange(_pending, {})(); }

    bool holdPreparation = false;
    // Names the step that is to throw: prepare, prepareExit, enter or exit. A step logs itself
    // before it looks at this, so a failing one still shows in the log.
    std::string failIn;

protected:
    void PerformEnter() override {
        _log.push_back(Type() + ".enter");
        if (failIn == "enter") throw std::runtime_error("no enter");
    }
    void PerformExit() override {
        _log.push_back(Type() + ".exit");
        if (failIn == "exit") throw std::runtime_error("no exit");
    }

    CallLog& _log;

private:
    Callback<void()> _pending;
};

// Adds the update interface to Step. A plain Step lacks it, which is the difference the frame test
// relies on.
class Ticking : public Step, public IUpdateHandler {
public:
    using Step::Step;
    void Update() override { _log.push_back(Type() + ".update"); }
};

class Machine : public BaseStateMachine {
public:
    Machine(std::string name, std::vector<std::string>& log) : BaseStateMachine(std::move(name)), _log(log) {}

protected:
    void OnSetState(const Shared<BaseState>& previous, const Shared<BaseState>& current) override {
        // There is no previous state when the machine takes its first one, so that case is logged
        // as "none".
        _log.push_back("set " + (previous ? previous->Type() : std::string("none")) + " -> " + current->Type());
    }

private:
    std::vector<std::string>& _log;
};

class StateMachineTest : public HubTest {
protected:
    Shared<Step> MakeStep(const std::string& type) { return MakeShared<Step>(type, log); }
    // Returns the log and leaves it empty, so the next check sees only what was logged since.
    CallLog Take() { return std::exchange(log, {}); }
    // Turns a throw into its text, and a call that does not throw into "no exception", so a
    // missing failure shows up as a plain text mismatch.
    static std::string MessageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no exception";
    }

    // Must be declared before the machine: members are initialised in this order, and creating the
    // machine already writes "set none -> Empty" here.
    CallLog log;
    Shared<Machine> machine = BaseStateMachine::Create<Machine>("test", log);
};

TEST_F(StateMachineTest, ANewMachineIsInTheEmptyStateAndSwitchesInOrder) {
    EXPECT_EQ(Take(), CallLog{"set none -> Empty"});
    EXPECT_EQ(machine->CurrentState(), BaseStateMachine::EMPTY_STATE());
    auto a = MakeStep("A");
    bool completed = false;
    machine->SwitchToState(a, Callback<void()>::Unowned([&completed] { completed = true; }));
    EXPECT_TRUE(completed);
    EXPECT_EQ(Take(), (CallLog{"A.prepare", "A.enter", "set Empty -> A"}));
    machine->SwitchToEmptyState();
    EXPECT_EQ(Take(), (CallLog{"A.prepareExit", "A.exit", "set A -> Empty"}));
}

TEST_F(StateMachineTest, SwitchesThatCannotStartSayWhy) {
    auto a = MakeStep("A");
    EXPECT_EQ(MessageOf([&] { machine->SwitchToState(nullptr); }), "Target state cant be null!");
    machine->SwitchToState(a);
    EXPECT_EQ(MessageOf([&] { machine->SwitchToState(a); }), "Target state must differ from current state! (A)");
    EXPECT_FALSE(machine->IsSwitching());

    auto slow = MakeStep("Slow");
    slow->holdPreparation = true;
    machine->SwitchToState(slow);
    // The old state stays current until the new one has finished preparing.
    EXPECT_EQ(machine->CurrentState(), a);
    const auto busy = MessageOf([&] { machine->SwitchToState(MakeStep("B")); });
    // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
    // What follows is only searched for the type name.
    EXPECT_EQ(busy.rfind("Another state transition in progress! (A) -> (Slow) Tried to reach ", 0), 0u) << busy;
    EXPECT_NE(busy.find("Step"), std::string::npos) << busy;
    slow->Release();
    EXPECT_EQ(machine->CurrentState(), slow);
    EXPECT_FALSE(machine->IsSwitching());
}

TEST_F(StateMachineTest, FailuresNameTheStateAndTheStep) {
    struct Case {
        const char* failingStep;
        bool inCurrent;
        const char* prefix;
    };
    // inCurrent picks who fails: the exit steps belong to the state being left, A, and the enter
    // steps to the target, B.
    const Case cases[] = {
        {"prepareExit", true, "State(A).PrepareToExit failed due error: msg=no prepareExit, stack="},
        {"prepare", false, "State(B).PrepareToEnter failed due error: msg=no prepare, stack="},
        {"exit", true, "State(A).Exit failed due error: msg=no exit, stack="},
        {"enter", false, "State(B).Enter failed due error: msg=no enter, stack="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failingStep);
        // Every case needs its own machine, because one whose switch has failed cannot be used
        // again.
        auto m = BaseStateMachine::Create<Machine>("m", log);
        auto a = MakeStep("A"), b = MakeStep("B");
        m->SwitchToState(a);
        (c.inCurrent ? a : b)->failIn = c.failingStep;
        const auto message = MessageOf([&] { m->SwitchToState(b); });
        EXPECT_EQ(message.rfind(c.prefix, 0), 0u) << message;
        EXPECT_TRUE(message.ends_with(" stackEnd")) << message;
        // A failed switch leaves the machine switching for good.
        EXPECT_TRUE(m->IsSwitching());
    }
}

TEST_F(StateMachineTest, OnlyAnUpdatableCurrentStateOfAnActiveMachineGetsFrames) {
    auto ticking = MakeShared<Ticking>("T", log);
    machine->SwitchToState(ticking);
    Take();
    Frames(1);
    // The state could take updates, but the machine has not been activated.
    EXPECT_TRUE(log.empty());
    machine->Activate();
    // Activating twice must not register the machine twice: the next frame gives one update, not
    // two.
    machine->Activate();
    Frames(1);
    EXPECT_EQ(Take(), CallLog{"T.update"});
    machine->SwitchToState(MakeStep("Still"));
    Take();
    Frames(1);
    EXPECT_TRUE(log.empty());
    machine->Deactivate();
}

}  // namespace
}  // namespace Quorlin::Core::Testing
