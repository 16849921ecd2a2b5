/*
 * Pins down the life cycle of the Process base class through Probe, which logs each hook as it is
 * called. Tests take a probe from standby through Execute to a completion or a kill and compare
 * the whole log, so the order of hooks, callback and kill notice is part of the contract. Later
 * tests use serial processes for nested debug text and for ownership, where a process must survive
 * its own completion although nobody else holds it.
 */
#include <gtest/gtest.h>

#include "framework/process/Probe.h"
#include "framework/process/SerialProcess.h"

namespace Quorlin::Core::Testing {
namespace {

class ProcessTest : public ::testing::Test {
protected:
    // Each probe writes to the fixture's log by reference, so entries of several probes appear in
    // the order they happened.
    Shared<Probe> Make(const std::string& name, bool sync = false) { return MakeShared<Probe>(name, log, sync); }
    ProbeLog Take() { return std::exchange(log, {}); }

    ProbeLog log;
    Shared<Listener> listener = MakeShared<Listener>(log);
};

TEST_F(ProcessTest, ACompletionInsideExecuteCallsBackUnlessTheParentSkipsIt) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        auto p = Make("p", true);
        p->skipExecutionCallbackIfCompletedInstantly = skip;
        p->Execute(listener->Note("done"));
        log.push_back("returned");
        EXPECT_EQ(p->CurrentState(), Process::State::Complete);
        // When completion happens inside Execute, the cleanup comes before the callback. With the
        // skip flag set, the state is all that tells the caller about the end.
        EXPECT_EQ(Take(), skip ? (ProbeLog{"p.execute", "p.cleanup", "returned"})
                               : (ProbeLog{"p.execute", "p.cleanup", "done", "returned"}));
    }
}

TEST_F(ProcessTest, ALaterCompletionCallsBackBeforeTheCleanupAndOnlyOnce) {
    auto p = Make("p");
    listener->WatchKill(*p, "killed");
    p->Execute(listener->Note("done"));
    EXPECT_EQ(p->CurrentState(), Process::State::InProgress);
    p->Finish();
    p->Finish();
    p->KillIfIncomplete();
    // A later completion turns the order round: callback first, then cleanup. The second cleanup
    // entry is expected, so an override of PerformCleanup must bear being called twice. No
    // "killed" appears, since the process had already completed.
    EXPECT_EQ(Take(), (ProbeLog{"p.execute", "done", "p.cleanup", "p.cleanup"}));
}

TEST_F(ProcessTest, KillingStopsWorkOnlyWhenItRunsAndNeverCallsBack) {
    struct Case {
        const char* name;
        bool execute;
        bool completeFirst;
        ProbeLog expected;
        Process::State state;
    };
    // In standby there is no work to stop, so the abort hook is skipped, yet the kill is still
    // announced and cleaned up. After a completion the kill brings no notice and leaves the state
    // alone.
    const Case cases[] = {
        {"standby", false, false, {"killed", "p.cleanup"}, Process::State::Aborted},
        {"in progress", true, false, {"p.execute", "p.abort", "killed", "p.cleanup"}, Process::State::Aborted},
        {"complete", true, true, {"p.execute", "done", "p.cleanup", "p.cleanup"}, Process::State::Complete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Make("p");
        listener->WatchKill(*p, "killed");
        if (c.execute) p->Execute(listener->Note("done"));
        if (c.completeFirst) p->Finish();
        p->KillIfIncomplete();
        p->Finish();  // a late completion of killed work is ignored
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(p->CurrentState(), c.state);
    }
}

TEST_F(ProcessTest, ProgressFollowsTheStateAndKeepsTheLastRatioAfterAKill) {
    auto p = Make("p");
    EXPECT_EQ(p->GetProgress(), 0.0f);
    p->Execute();
    p->ratio = 0.4f;
    EXPECT_EQ(p->GetProgress(), 0.4f);
    // Changed but not read before the kill. The process keeps the last ratio that GetProgress
    // returned, 0.4, and does not ask the probe for 0.9 on its way out.
    p->ratio = 0.9f;
    p->KillIfIncomplete();
    EXPECT_EQ(p->GetProgress(), 0.4f);

    auto never = Make("never");
    never->Execute();
    never->KillIfIncomplete();
    // Nobody asked for the progress while this one ran, so there is no earlier reading to keep.
    EXPECT_EQ(never->GetProgress(), 0.0f);

    auto done = Make("done", true);
    done->Execute();
    EXPECT_EQ(done->GetProgress(), 1.0f);
}

TEST_F(ProcessTest, DebugTextIndentsEachLevelOfTheTree) {
    EXPECT_EQ(Make("p")->GetDebugInfo(), "Standby > Process \"\"");

    auto outer = MakeShared<SerialProcess>();
    auto inner = MakeShared<SerialProcess>();
    inner->AddItem(Make("leaf"));
    outer->AddSyncAction(Callback<void()>::Unowned([] {}));
    outer->AddItem(inner);
    // The action completes within Execute, so the serial process has already moved on to its inner
    // one. The text therefore shows only the running branch, four spaces deeper per level.
    outer->Execute();
    EXPECT_EQ(outer->GetDebugInfo(),
              "InProgress > Process \"\"\n"
              "    InProgress > Process \"\"\n"
              "        InProgress > Process \"\"");
    outer->KillIfIncomplete();
    // Once killed, the container prints its own line alone.
    EXPECT_EQ(outer->GetDebugInfo(), "Aborted > Process \"\"");
}

TEST_F(ProcessTest, ARunningProcessOwnsItselfUntilItEnds) {
    auto p = Make("p");
    std::weak_ptr<Object> watch = p.Std();
    p->Execute(listener->Note("done"));
    // A plain pointer, because a second Shared would itself keep the probe alive. It must not be
    // used after Finish, which destroys the probe.
    Probe* raw = p.Get();
    p.Reset();
    // Asserted, since going on with a dead probe would make the next line use freed memory.
    ASSERT_FALSE(watch.expired());
    raw->Finish();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Take(), (ProbeLog{"p.execute", "done", "p.cleanup"}));
}

TEST_F(ProcessTest, AParentMayDropAChildThatCompletesIntoIt) {
    // The child's completion runs the container's callback, whose owner drops the container and
    // with it the child's item, while the child is still inside its own SetComplete.
    auto child = Make("child");
    Probe* raw = child.Get();
    std::weak_ptr<Object> childWatch = child.Std();
    auto holder = MakeShared<SerialProcess>();
    // Moves the test's only reference away, so from here the child lives through the container's
    // item and its own running state.
    holder->AddItem(std::move(child));
    std::weak_ptr<Object> holderWatch = holder.Std();
    holder->Execute(Callback<void()>(listener.Get(), [this, &holder] {
        holder.Reset();
        log.push_back("container done");
    }));
    raw->Finish();
    // The child's cleanup comes after the container was dropped, so the child has to hold itself
    // until SetComplete is through.
    EXPECT_EQ(Take(), (ProbeLog{"child.execute", "container done", "child.cleanup"}));
    EXPECT_TRUE(childWatch.expired());
    EXPECT_TRUE(holderWatch.expired());
}

}  // namespace
}  // namespace Quorlin::Core::Testing
