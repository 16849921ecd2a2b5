/*
 * Checks the parts that turn frame time into level logic: a scheduler for delayed actions, a
 * juggler that updates its targets once a pass, a manager that kills recorded tweens, and the
 * updater that passes frame time on to the first two. Scheduler, juggler and tween manager share
 * one life cycle: Activate comes first, ClearAndDeactivate drops what is held, and clearing twice
 * throws std::logic_error. Many tests write to a log, so the order of its entries shows the order
 * of the calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "level/IM3Updatable.h"
#include "level/M3EngineUpdater.h"
#include "level/M3Juggler.h"
#include "level/M3TimeLineScheduler.h"
#include "level/M3TweenManager.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {
namespace {

using Log = std::vector<std::string>;

// The callback copies the text but keeps a reference to the log, so the log must live until the
// callback has run or been dropped.
Core::Callback<void()> Note(Log& log, const std::string& text) {
    return Core::Callback<void()>::Unowned([&log, text] { log.push_back(text); });
}

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler->Activate(); }
    Core::Shared<M3TimeLineScheduler> scheduler = Core::MakeShared<M3TimeLineScheduler>();
    Log log;
};

TEST_F(SchedulerTest, RunsDueTasksInStampOrderAndEqualStampsInAddOrder) {
    scheduler->AddAction(0.3f, Note(log, "c"));
    scheduler->AddAction(0.1f, Note(log, "a"));
    scheduler->AddAction(0.3f, Note(log, "d"));
    scheduler->AddAction(0.2f, Note(log, "b"));
    scheduler->AddAction(0.0f, Note(log, "now"));
    EXPECT_EQ(log, (Log{"now"}));  // a delay of 0 runs inside the call
    // Tasks stamped 0.1 and 0.2 run, so a stamp equal to the clock is already due. The next update
    // takes the clock to 1.2 and runs both tasks at 0.3 in the order they were added.
    scheduler->Update(0.2f);
    EXPECT_EQ(log, (Log{"now", "a", "b"}));
    scheduler->Update(1.0f);
    EXPECT_EQ(log, (Log{"now", "a", "b", "c", "d"}));
    EXPECT_EQ(scheduler->PendingTaskCount(), 0u);
}

TEST_F(SchedulerTest, ATaskScheduledDuringAPassWaitsForALaterPass) {
    scheduler->AddAction(0.1f, Core::Callback<void()>::Unowned([&] {
                             log.push_back("first");
                             scheduler->AddAction(0.01f, Note(log, "follow-up"));
                         }));
    scheduler->Update(0.5f);
    EXPECT_EQ(log, (Log{"first"}));
    scheduler->Update(0.52f);
    EXPECT_EQ(log, (Log{"first", "follow-up"}));
}

TEST_F(SchedulerTest, ATaskWhoseDelayIsLostToRoundingStillWaitsForTheNextPass) {
    // At 40 s a float step is about 4e-6 s: the follow-up's stamp equals the clock.
    scheduler->Update(40.0f);
    int runs = 0;
    // Each run adds itself again with a stamp that is already due, so a pass that picked up new
    // tasks would not end.
    std::function<void()> again = [&] {
        ++runs;
        scheduler->AddAction(1e-7f, Core::Callback<void()>::Unowned(again));
    };
    scheduler->AddAction(1e-7f, Core::Callback<void()>::Unowned(again));
    scheduler->Update(40.0f);
    EXPECT_EQ(runs, 1) << "one run a pass, and the pass returns";
    scheduler->Update(40.0f);
    EXPECT_EQ(runs, 2);
    // One task is still pending and refers to locals of this test, so it is dropped before they
    // go.
    scheduler->ClearAndDeactivate();
}

TEST_F(SchedulerTest, ATaskThatRestartsTheClockLeavesItsNewTasksForTheirTime) {
    scheduler->AddAction(1.0f, Core::Callback<void()>::Unowned([&] {
                             log.push_back("restart");
                             // Both tasks are due at 1.0 s. The first clears the queue, second
                             // included, and puts a new task at 0.5 on a clock that starts again
                             // from 0. Going by the old count of two would run that task 0.5 s
                             // early.
                             scheduler->ClearAndDeactivate();
                             scheduler->Activate();
                             scheduler->AddAction(0.5f, Note(log, "after restart"));
                         }));
    scheduler->AddAction(1.0f, Note(log, "cleared"));
    scheduler->Update(1.0f);
    EXPECT_EQ(log, (Log{"restart"})) << "the pass counted two due tasks, but the clock is at 0 now";
    scheduler->Update(0.5f);
    EXPECT_EQ(log, (Log{"restart", "after restart"}));
}

TEST_F(SchedulerTest, ArgumentsReachTheActionAndTheGuardsThrow) {
    int sum = 0;
    scheduler->AddAction(0.1f, Core::Callback<void(int, int)>::Unowned([&](int a, int b) { sum = a + b; }), 2, 5);
    scheduler->Update(0.1f);
    EXPECT_EQ(sum, 7);
    EXPECT_THROW(scheduler->Activate(), std::logic_error);
    scheduler->AddAction(1.0f, Note(log, "dropped"));
    scheduler->ClearAndDeactivate();
    EXPECT_EQ(scheduler->TotalPassedTime(), 0.0f);
    EXPECT_THROW(scheduler->ClearAndDeactivate(), std::logic_error);
    try {
        scheduler->AddAction(0.1f, Note(log, "late"));
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "scheduler is not active!");
    }
    // Activation starts with an empty queue: "dropped" went with the clear, and "late" was refused
    // while inactive.
    scheduler->Activate();
    scheduler->Update(5.0f);
    EXPECT_TRUE(log.empty());  // cleared tasks never run
}

TEST_F(SchedulerTest, FinishingPendingTasksRunsThemAndTheirFollowUpsAndRestartsTheClock) {
    scheduler->Update(40.0f);
    scheduler->AddAction(0.5f, Core::Callback<void()>::Unowned([&] {
                             log.push_back("matched");
                             scheduler->AddAction(0.3f, Note(log, "removed"));
                         }));
    // Runs pending tasks without waiting for their time. Unlike Update, it goes on to tasks added
    // meanwhile, so "removed" runs in the same call. The scheduler stays active: the task at 0.2
    // is added without another Activate.
    scheduler->FinishPendingTasks();
    EXPECT_EQ(log, (Log{"matched", "removed"}));
    EXPECT_EQ(scheduler->PendingTaskCount(), 0u);
    EXPECT_EQ(scheduler->TotalPassedTime(), 0.0f);
    scheduler->AddAction(0.2f, Note(log, "new page"));
    scheduler->Update(0.2f);
    EXPECT_EQ(log.back(), "new page");
}

/// Notes its turn; may act on the juggler during its update.
class Target : public IM3Updatable {
public:
    Target(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    std::function<void()> during;
    void UpdateM3() override {
        // Noted before the hook runs, so a target that leaves in its own turn still shows up for
        // that pass.
        _log.push_back(_name);
        if (during) during();
    }

private:
    Log& _log;
    std::string _name;
};

TEST(M3JugglerTest, TargetsJoinAndLeaveDuringAPass) {
    auto juggler = Core::MakeShared<M3Juggler>();
    EXPECT_THROW(juggler->Add(nullptr), std::logic_error);
    juggler->Activate();
    Log log;
    Target a(log, "a"), b(log, "b"), c(log, "c"), late(log, "late");
    juggler->Add(&a);
    juggler->Add(&b);
    juggler->Add(&c);
    a.during = [&] { juggler->Remove(&b); };  // before its turn: skipped in this pass
    c.during = [&] { juggler->Add(&late); };  // at the last target: updated in this pass
    juggler->Update();
    EXPECT_EQ(log, (Log{"a", "c", "late"}));
    log.clear();
    a.during = nullptr;
    // The list now holds a, c and late. Removing c during its turn must not make the pass step
    // over late, which follows it.
    c.during = [&] { juggler->Remove(&c); };  // a target may leave during its own turn
    juggler->Update();
    EXPECT_EQ(log, (Log{"a", "c", "late"}));
    log.clear();
    juggler->Update();
    EXPECT_EQ(log, (Log{"a", "late"}));
    juggler->ClearAndDeactivate();
    EXPECT_THROW(juggler->ClearAndDeactivate(), std::logic_error);
    EXPECT_THROW(juggler->Remove(&a), std::logic_error);
}

/// A target that is an object of its own, as the level's views are.
class ObjectTarget : public Core::Object, public IM3Updatable {
public:
    explicit ObjectTarget(int& updates) : _updates(updates) {}
    void UpdateM3() override { ++_updates; }

private:
    int& _updates;
};

TEST(M3JugglerTest, ATargetDestroyedWithoutLeavingIsDroppedNotCalled) {
    auto juggler = Core::MakeShared<M3Juggler>();
    juggler->Activate();
    int updates = 0, ownerless = 0, owned = 0;
    auto view = Core::MakeShared<ObjectTarget>(updates);
    juggler->Add(view.Get());
    // A waiter that is no object lives as long as the owner given with it.
    Log log;
    Target waiter(log, "waiter");
    auto owner = Core::MakeShared<ObjectTarget>(owned);
    juggler->Add(&waiter, owner);
    // The temporary is destroyed at the end of this statement, so Add alone does not keep a target
    // alive.
    juggler->Add(Core::MakeShared<ObjectTarget>(ownerless).Get());  // gone at once
    juggler->Update();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(ownerless, 0);
    // Nothing calls Remove here. The view goes with its last handle, and the waiter, which still
    // exists, stops because its owner is gone.
    view.Reset();
    owner.Reset();
    juggler->Update();  // under the sanitizers a call through a freed view would be caught here
    EXPECT_EQ(log.size(), 1u) << "the waiter's owner is gone";
    juggler->ClearAndDeactivate();
}

/// Notes whether it was destroyed while its own update still ran.
class SelfReleasingTarget : public Core::Object, public IM3Updatable {
public:
    SelfReleasingTarget(bool& destroyed, bool& destroyedInUpdate)
        : _destroyed(destroyed), _inUpdate(destroyedInUpdate) {}
    ~SelfReleasingTarget() override { _destroyed = true; }
    std::function<void()> during;
    void UpdateM3() override {
        // Locals only after `during`: it may let go of this target.
        bool& destroyed = _destroyed;
        bool& inUpdate = _inUpdate;
        // A copy is run because the original belongs to this target and would go with it. After
        // the call only locals are used, and the flags they refer to belong to the test.
        auto run = during;
        run();
        inUpdate = destroyed;
    }

private:
    bool& _destroyed;
    bool& _inUpdate;
};

TEST(M3JugglerTest, AnUnownedObjectCannotJoinAndARunningTargetOutlivesItsOwnRelease) {
    auto juggler = Core::MakeShared<M3Juggler>();
    juggler->Activate();
    int updates = 0;
    ObjectTarget byValue(updates);
    try {
        juggler->Add(&byValue);
        FAIL() << "an object nothing owns cannot be watched";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "m3juggler target is not owned");
    }
    bool destroyed = false, destroyedInUpdate = false;
    auto target = Core::MakeShared<SelfReleasingTarget>(destroyed, destroyedInUpdate);
    target->during = [&] {
        juggler->Remove(target.Get());
        // Drops the test's handle, so from here on only the juggler's own hold keeps the target
        // alive until UpdateM3 returns.
        target.Reset();
    };
    juggler->Add(target.Get());
    juggler->Update();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(destroyedInUpdate) << "the juggler holds the target until its update returns";
    juggler->ClearAndDeactivate();
}

TEST(M3TweenManagerTest, ClearingKillsRecordedTweensWithoutTheirCompletion) {
    // The world is a single shared instance, so it is reset before and after to keep nodes and
    // tweens of one test out of another.
    Stage::World::Instance().Reset();
    auto manager = Core::MakeShared<M3TweenManager>();
    auto node = Stage::Node::Create("tile");
    EXPECT_THROW(manager->AddTween(node->DOScale(2.0f, 1.0f)), std::logic_error);
    manager->Activate();
    bool completed = false;
    auto tween = node->DOScale(3.0f, 1.0f).OnComplete([&] { completed = true; });
    manager->AddTween(tween);
    // The manager records a sequence it hands out itself, so no AddTween is needed for the clear
    // to kill it.
    auto sequence = manager->GetNewSequence(Stage::Tween::Unowned);
    sequence.AppendInterval(1.0f).AppendCallback([&] { completed = true; });
    Stage::World::Instance().Step(0.1f);
    manager->ClearAndDeactivate();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // Twenty steps make 2 s, longer than the 1 s tween and sequence, so a survivor would have set
    // the flag.
    for (int i = 0; i < 20; ++i) Stage::World::Instance().Step(0.1f);
    EXPECT_FALSE(completed);
    EXPECT_LT(node->LocalScale().x, 3.0f);
    EXPECT_THROW(manager->ClearAndDeactivate(), std::logic_error);
    try {
        manager->GetNewSequence(Stage::Tween::Unowned);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "m3TweenManager is not active!");
    }
    Stage::World::Instance().Reset();
}

TEST(M3EngineUpdaterTest, FramesOfSixteenPointSevenMillisecondsFollowTheAccumulator) {
    auto scheduler = Core::MakeShared<M3TimeLineScheduler>();
    auto juggler = Core::MakeShared<M3Juggler>();
    scheduler->Activate();
    juggler->Activate();
    M3EngineUpdater updater(nullptr, scheduler, juggler);
    Log log;
    Target frame(log, "frame");
    juggler->Add(&frame);
    scheduler->AddAction(0.05f, Note(log, "at 50 ms"));
    // Three frames bring the clock to 16.7, 33.4 and 50.1 ms, so the task at 50 ms falls due in
    // the third. It is noted before that frame's target, which shows that the scheduler is updated
    // before the juggler.
    for (int i = 0; i < 3; ++i) updater.Advance(0.0167f);
    EXPECT_EQ(log, (Log{"frame", "frame", "at 50 ms", "frame"}));
    EXPECT_NEAR(updater.passedTime, 50.1f, 0.01f);
    EXPECT_NEAR(scheduler->TotalPassedTime(), 0.0501f, 0.0001f);
    updater.Clear();
    EXPECT_EQ(updater.passedTime, 0.0f);
}

}  // namespace
}  // namespace Quorlin::Game
