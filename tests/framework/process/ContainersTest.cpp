/*
 * Checks how serial, parallel and conditional containers start their children, complete, die and
 * report progress. Probe children append their events to one log owned by the fixture, and most
 * tests compare that log with the expected order. A child either completes inside its own Execute
 * or stays open until the test finishes or kills it, which lets a test stop a container at a
 * chosen point. Several tests clear the log between steps so that each comparison covers just the
 * newest events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/process/ConditionalProcess.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/Probe.h"
#include "framework/process/SerialProcess.h"

namespace Quorlin::Core::Testing {
namespace {

using State = Process::State;

/// A container whose completion the test can force, as a derived flow might.
template <class C>
class Finishable : public C {
public:
    using C::C;
    // The base class is a template parameter, so the inherited name is found only through
    // `this->`.
    void Finish() { this->SetComplete(); }
};

class ContainersTest : public ::testing::Test {
public:
    // With `sync` set the probe completes within its own Execute; otherwise it stays in progress
    // until the test ends it.
    Shared<Probe> Make(const std::string& name, bool sync = false) { return MakeShared<Probe>(name, log, sync); }
    // Hands over the log and leaves it empty, so the next check sees only what happened since.
    ProbeLog Take() { return std::exchange(log, {}); }
    /// Just the "name.execute" entries, in order.
    ProbeLog Started() const {
        ProbeLog started;
        // The suffix ".execute" has 8 characters, so "a.execute" becomes "a". Other events, such
        // as "a.cleanup", are skipped.
        for (const auto& line : log)
            if (line.ends_with(".execute")) started.push_back(line.substr(0, line.size() - 8));
        return started;
    }

    // Declared before the listener, which is handed this log when it is built.
    ProbeLog log;
    Shared<Listener> listener = MakeShared<Listener>(log);
};

TEST_F(ContainersTest, EmptyContainersCompleteInsideExecute) {
    const std::vector<std::pair<const char*, Shared<Process>>> kinds = {
        {"serial", MakeShared<SerialProcess>()},
        {"parallel", MakeShared<ParallelProcess>()},
        {"conditional", MakeShared<ConditionalProcess>()},
    };
    for (const auto& [name, container] : kinds) {
        SCOPED_TRACE(name);
        container->Execute(listener->Note("done"));
        // Nothing updates the container between Execute and this check, so completion must have
        // happened inside the call.
        EXPECT_EQ(container->CurrentState(), State::Complete);
        EXPECT_EQ(Take(), ProbeLog{"done"});
    }
}

// A child that kills or completes its container from inside its own Execute ends the pass: the
// children after it never start and the container reports at most once.
TEST_F(ContainersTest, AChildThatEndsItsContainerStopsThePass) {
    struct Row {
        const char* name;
        std::function<Shared<Process>(ContainersTest&, bool kill)> build;
    };
    auto build = [](auto container, ContainersTest& t, bool kill) -> Shared<Process> {
        auto first = t.Make("a", true);
        // The callback belongs to a child of the container, so it takes a raw pointer; a Shared
        // there would make the container and its child hold each other. The pointer has the
        // concrete type, which is what makes Finish reachable.
        auto* raw = container.Get();
        first->onExecute = [raw, kill] {
            if (kill)
                raw->KillIfIncomplete();
            else
                raw->Finish();
        };
        container->AddItem(first);
        // One synchronous and one asynchronous child follow, so a pass that wrongly went on would
        // show up as "b" in the list of started children.
        container->AddItem(t.Make("b", true));
        container->AddItem(t.Make("c"));
        return container;
    };
    const Row rows[] = {
        {"serial",
         [&](ContainersTest& t, bool kill) { return build(MakeShared<Finishable<SerialProcess>>(), t, kill); }},
        {"parallel",
         [&](ContainersTest& t, bool kill) { return build(MakeShared<Finishable<ParallelProcess>>(), t, kill); }},
        {"conditional",
         [&](ContainersTest& t, bool kill) { return build(MakeShared<Finishable<ConditionalProcess>>(), t, kill); }},
    };
    for (const auto& row : rows) {
        for (bool kill : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (kill ? " killed" : " completed"));
            auto container = row.build(*this, kill);
            // The kill happens inside Execute, so the watch must be set before it.
            listener->WatchKill(*container, "container killed");
            container->Execute(listener->Note("done"));
            EXPECT_EQ(Started(), ProbeLog{"a"});
            EXPECT_EQ(container->CurrentState(), kill ? State::Aborted : State::Complete);
            const auto& calls = log;
            // The two outcomes exclude each other: a kill gives one kill notice and no "done", a
            // completion gives one "done" and no kill notice.
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "done"), kill ? 0 : 1);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "container killed"), kill ? 1 : 0);
            // The log is shared by all rows, so it is emptied before the next container runs.
            Take();
        }
    }
}

// Each row returns the progress it measured, reading it before the container is killed. The result
// is the sum of each child's weight times its own progress, divided by the total weight, and kept
// between 0 and 1.
TEST_F(ContainersTest, ProgressIsTheWeightedShareAndStaysWithinZeroAndOne) {
    struct Row {
        const char* name;
        std::function<float(ContainersTest&)> measure;
        float expected;
    };
    const Row rows[] = {
        {"weights 1 and 3, the first complete",
         [](ContainersTest& t) {
             auto serial = MakeShared<SerialProcess>();
             auto first = t.Make("a");
             serial->AddItem(first);
             // The first child keeps the default weight of 1, so the total is 4 and finishing it
             // gives 1/4 = 0.25.
             serial->AddItem(t.Make("b"))->SetWeight(3);
             serial->Execute();
             first->Finish();
             const float progress = serial->GetProgress();
             serial->KillIfIncomplete();
             return progress;
         },
         0.25f},
        {"graph weights 33 and 1, the first complete",
         [](ContainersTest& t) {
             auto graph = MakeShared<ConditionalProcess>();
             auto first = graph->AddItem(t.Make("a", true));
             first->SetWeight(33);
             // The requirement is met at once because the first child is synchronous. This child
             // then runs at progress 0, which leaves 33 of 34.
             graph->AddItem(t.Make("b"))->AddRequirements(first);
             graph->Execute();
             const float progress = graph->GetProgress();
             graph->KillIfIncomplete();
             return progress;
         },
         33.0f / 34.0f},
        {"all weights 0",
         [](ContainersTest& t) {
             auto parallel = MakeShared<ParallelProcess>();
             // The total weight is 0 here, and the expected answer is 0 rather than the result of
             // a division by zero.
             parallel->AddItem(t.Make("a"))->SetWeight(0);
             parallel->Execute();
             const float progress = parallel->GetProgress();
             parallel->KillIfIncomplete();
             return progress;
         },
         0.0f},
        {"a child added after the total was fixed",
         [](ContainersTest& t) {
             auto serial = MakeShared<SerialProcess>();
             auto first = t.Make("a");
             serial->AddItem(first);
             serial->Execute();
             // The value is dropped; what matters is that the total stands at 1 before the late
             // child joins.
             serial->GetProgress();
             auto late = t.Make("late");
             late->ratio = 0.5f;
             serial->AddItem(late);
             // Finishing the first child starts the late one, which reports 0.5. The sum is then 1
             // + 0.5 = 1.5 over a total still at 1, which is cut to 1; a total counted anew would
             // give 1.5 / 2 = 0.75.
             first->Finish();
             const float progress = serial->GetProgress();
             serial->KillIfIncomplete();
             return progress;
         },
         1.0f},
        {"the sync action weight",
         [](ContainersTest& t) {
             auto serial = MakeShared<SerialProcess>();
             // The action finishes at once and weighs 0.01, against 1 for the open child, so
             // progress is 0.01 / 1.01.
             serial->AddSyncAction(Callback<void()>::Unowned([] {}));
             serial->AddItem(t.Make("a"));
             serial->Execute();
             const float progress = serial->GetProgress();
             serial->KillIfIncomplete();
             return progress;
         },
         0.01f / 1.01f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.measure(*this), row.expected);
    }
}

// Arguments given after a callback are kept with it and passed when its turn comes. Execute runs
// up to the first child that stays open, and that child's Finish carries the rest of the queue to
// the end.
TEST_F(ContainersTest, SerialRunsInOrderAndChainsSynchronousChildrenInOnePass) {
    auto serial = MakeShared<SerialProcess>();
    serial->AddSyncAction(Callback<void(int)>::Unowned([this](int n) { log.push_back("sync " + std::to_string(n)); }),
                          1);
    auto async = Make("async");
    serial->AddItem(async);
    serial->AddSyncAction(Callback<void(int, std::string)>::Unowned(
                              [this](int n, const std::string& s) { log.push_back(s + std::to_string(n)); }),
                          2, "sync ");
    serial->Execute(listener->Note("done"));
    EXPECT_EQ(Take(), (ProbeLog{"sync 1", "async.execute"}));
    // Added while the container is running, it takes its place behind the second action, which is
    // still waiting.
    auto appended = Make("appended", true);
    serial->AddItem(appended);
    async->Finish();
    // The whole remainder runs inside the child's completion notice, which is why its own cleanup
    // comes last, even after the container's "done".
    EXPECT_EQ(Take(), (ProbeLog{"sync 2", "appended.execute", "appended.cleanup", "done", "async.cleanup"}));
    EXPECT_EQ(serial->CurrentState(), State::Complete);
    // A completed container no longer holds its children.
    EXPECT_EQ(serial->ItemCount(), 0);
}

// What each child logs depends on how far it got. The first has already completed and logs nothing
// more, the second is in progress and logs an abort and a cleanup, and the third never started and
// logs just a cleanup.
TEST_F(ContainersTest, KillingAContainerKillsItsChildrenInOrderBeforeItsOwnNotice) {
    auto serial = MakeShared<SerialProcess>();
    serial->AddItem(Make("a", true));
    serial->AddItem(Make("b"));
    serial->AddItem(Make("c"));
    listener->WatchKill(*serial, "serial killed");
    serial->Execute(listener->Note("done"));
    Take();
    serial->KillIfIncomplete();
    EXPECT_EQ(Take(), (ProbeLog{"b.abort", "b.cleanup", "c.cleanup", "serial killed"}));
    EXPECT_EQ(serial->CurrentState(), State::Aborted);
}

// A kill is not a completion, so the container is not told to move on and the second child never
// starts. The container itself stays in progress until it is killed too.
TEST_F(ContainersTest, AKilledChildStallsItsContainer) {
    auto serial = MakeShared<SerialProcess>();
    auto first = Make("a");
    serial->AddItem(first);
    serial->AddItem(Make("b", true));
    serial->Execute(listener->Note("done"));
    first->KillIfIncomplete();
    EXPECT_EQ(serial->CurrentState(), State::InProgress);
    EXPECT_EQ(Started(), ProbeLog{"a"});
    serial->KillIfIncomplete();
}

TEST_F(ContainersTest, ParallelStartsSideBySideWithinItsCap) {
    auto parallel = MakeShared<ParallelProcess>();
    std::vector<Shared<Probe>> children;
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        children.push_back(Make(name));
        parallel->AddItem(children.back());
    }
    // The inner block checks the message and throws again, so that the outer macro can check the
    // type.
    EXPECT_THROW(
        {
            try {
                parallel->SetMaxActiveItemCount(0);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "invalid maxActiveItemCount!");
                throw;
            }
        },
        std::invalid_argument);
    parallel->SetMaxActiveItemCount(2);
    parallel->Execute(listener->Note("done"));
    // Indexes start at 0 while names start at 1, so `children[1]` is "2". Each finish frees one
    // place: after "2" ends, "1" and "3" run, and after "1" ends, "3" and "4" run.
    EXPECT_EQ(Started(), (ProbeLog{"1", "2"}));
    children[1]->Finish();
    EXPECT_EQ(Started(), (ProbeLog{"1", "2", "3"}));
    children[0]->Finish();
    EXPECT_EQ(Started(), (ProbeLog{"1", "2", "3", "4"}));
    children[3]->Finish();
    // By now "5" has taken the place freed by "4" and nothing is left to start, so this finish
    // leaves "5" running alone.
    children[2]->Finish();
    EXPECT_EQ(Started(), (ProbeLog{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(parallel->CurrentState(), State::InProgress);
    children[4]->Finish();
    EXPECT_EQ(parallel->CurrentState(), State::Complete);
    // The container completes during the last child's completion notice, so that child's cleanup
    // is logged after "done".
    EXPECT_EQ(log.back(), "5.cleanup");
    EXPECT_EQ(std::count(log.begin(), log.end(), "done"), 1);
}

TEST_F(ContainersTest, ParallelWithoutACapStartsAllAndLetsSynchronousChildrenPass) {
    auto parallel = MakeShared<ParallelProcess>();
    auto a = Make("a"), c = Make("c");
    parallel->AddItem(a);
    parallel->AddItem(Make("b", true));
    parallel->AddItem(c);
    parallel->Execute(listener->Note("done"));
    EXPECT_EQ(Started(), (ProbeLog{"a", "b", "c"}));
    // Children may finish in any order; the container still waits for the one that is open.
    c->Finish();
    EXPECT_EQ(parallel->CurrentState(), State::InProgress);
    Take();
    a->Finish();
    EXPECT_EQ(Take(), (ProbeLog{"done", "a.cleanup"}));
}

// The pass stops at a child that aborts itself, so "c" is not started by Execute. The next
// completion resumes the pass. Unlike a killed child in a serial container, the aborted one does
// not hold up the end: the container completes once "a" and "c" have.
TEST_F(ContainersTest, AChildAbortedInsideExecuteEndsTheParallelPass) {
    auto parallel = MakeShared<ParallelProcess>();
    auto a = Make("a");
    auto dead = Make("dead");
    dead->onExecute = [raw = dead.Get()] { raw->KillIfIncomplete(); };
    parallel->AddItem(a);
    parallel->AddItem(dead);
    parallel->AddItem(Make("c", true));
    parallel->Execute();
    EXPECT_EQ(Started(), (ProbeLog{"a", "dead"}));
    a->Finish();  // resumes the pass
    EXPECT_EQ(Started(), (ProbeLog{"a", "dead", "c"}));
    EXPECT_EQ(parallel->CurrentState(), State::Complete);
}

TEST_F(ContainersTest, AGraphStartsEachChildOnceItsRequirementsAreComplete) {
    struct Row {
        const char* name;
        std::function<void(ConditionalProcess&, ContainersTest&)> build;
        ProbeLog started;
    };
    const Row rows[] = {
        {"C needs A and B",
         [](ConditionalProcess& g, ContainersTest& t) {
             auto a = g.AddItem(t.Make("A", true));
             auto b = g.AddItem(t.Make("B", true));
             // One requirement is named twice on purpose; the child must still start, and start
             // once.
             g.AddItem(t.Make("C", true))->AddRequirements(a, b, a);
         },
         {"A", "B", "C"}},
        {"C listed before A",
         [](ConditionalProcess& g, ContainersTest& t) {
             // The dependent child is added first, so the expected order A, C shows that
             // requirements, not list order, decide who starts.
             auto c = g.AddItem(t.Make("C", true));
             c->AddRequirements(g.AddItem(t.Make("A", true)));
         },
         {"A", "C"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto graph = MakeShared<ConditionalProcess>();
        row.build(*graph, *this);
        graph->Execute();
        EXPECT_EQ(Started(), row.started);
        EXPECT_EQ(graph->CurrentState(), State::Complete);
        Take();
    }

    // Here the requirement stays open after Execute, so the second child must be started by the
    // first one's Finish rather than by the opening pass.
    auto graph = MakeShared<ConditionalProcess>();
    auto a = Make("A");
    auto itemA = graph->AddItem(a);
    graph->AddItem(Make("B", true))->AddRequirements(itemA);
    graph->Execute(listener->Note("done"));
    EXPECT_EQ(Started(), ProbeLog{"A"});
    a->Finish();
    EXPECT_EQ(Started(), (ProbeLog{"A", "B"}));
    EXPECT_EQ(graph->CurrentState(), State::Complete);
}

TEST_F(ContainersTest, AGraphChildAddedDuringAPassRunsBeforeTheGraphCompletes) {
    auto graph = MakeShared<ConditionalProcess>();
    auto a = Make("A", true);
    // The new child joins while the pass that started "A" is still going. If the graph judged
    // itself finished by the children it began with, it would report "done" before "N" had run.
    a->onExecute = [this, raw = graph.Get()] { raw->AddItem(Make("N", true)); };
    graph->AddItem(a);
    graph->Execute(listener->Note("done"));
    EXPECT_EQ(Started(), (ProbeLog{"A", "N"}));
    EXPECT_EQ(graph->CurrentState(), State::Complete);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(ContainersTest, ACycleWaitsUntilKilled) {
    auto graph = MakeShared<ConditionalProcess>();
    auto a = graph->AddItem(Make("A", true));
    auto b = graph->AddItem(Make("B", true));
    a->AddRequirements(b);
    b->AddRequirements(a);
    // The processes are fetched before the kill, because a killed graph drops its items. Holding
    // them here keeps their final state readable.
    auto pa = a->Process(), pb = b->Process();
    graph->Execute();
    EXPECT_EQ(graph->CurrentState(), State::InProgress);
    EXPECT_TRUE(Started().empty());
    graph->KillIfIncomplete();
    EXPECT_EQ(pa->CurrentState(), State::Aborted);
    EXPECT_EQ(pb->CurrentState(), State::Aborted);
}

TEST_F(ContainersTest, DisablingAnItemHandsItsRequirementsOn) {
    auto graph = MakeShared<ConditionalProcess>();
    auto a = Make("A");
    auto itemA = graph->AddItem(a);
    auto itemB = graph->AddItem(Make("B", true));
    itemB->AddRequirements(itemA);
    auto itemC = graph->AddItem(Make("C", true));
    itemC->AddRequirements(itemB);
    auto b = itemB->Process();
    // The chain is C after B after A. Taking B out must leave C waiting for A, since otherwise C
    // could start too early.
    graph->DisableItemForDebug(itemB);
    EXPECT_EQ(b->CurrentState(), State::Aborted);
    EXPECT_EQ(graph->ItemCount(), 2);
    // B's entry is replaced, not joined, by A's, so the count stays at one.
    ASSERT_EQ(itemC->RequiredFinishedItems().size(), 1u);
    EXPECT_TRUE(itemC->Requires(*itemA));
    graph->Execute();
    a->Finish();
    EXPECT_EQ(Started(), (ProbeLog{"A", "C"}));
    EXPECT_EQ(graph->CurrentState(), State::Complete);
}

TEST_F(ContainersTest, DisablingAnItemKeepsARequirementWhoseItemIsGone) {
    // B waits for X of another graph that was killed, which dropped X's item; C waits for B.
    auto other = MakeShared<ConditionalProcess>();
    auto itemX = other->AddItem(Make("X"));
    auto graph = MakeShared<ConditionalProcess>();
    auto itemB = graph->AddItem(Make("B", true));
    itemB->AddRequirements(itemX);
    graph->AddItem(Make("C", true))->AddRequirements(itemB);
    other->KillIfIncomplete();
    // Confirms the starting point: the handle does not keep the item alive, and without this the
    // checks below would prove nothing about a lost item.
    ASSERT_FALSE(itemX);
    graph->DisableItemForDebug(itemB);
    graph->Execute();
    // C took over B's requirement on the vanished item. A requirement that can no longer be met
    // still blocks, so nothing starts and the graph stays open until it is killed.
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(graph->CurrentState(), State::InProgress);
    graph->KillIfIncomplete();
}

}  // namespace
}  // namespace Quorlin::Core::Testing
