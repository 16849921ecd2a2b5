/*
 * Checks the queue of delayed actions that a level round runs on. An action is stored under the
 * current time plus its delay; the caller then moves the time to the nearest stamp and executes
 * what is due. The tests cover the order of equal stamps, actions without delay, listener notices,
 * throwing tasks and owners that no longer exist.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "engine/core/round/LevelRoundTimeLine.h"

namespace Quorlin::Engines {
namespace {

using Action = LevelRoundTimeLine::Action;

// Records notices in order, so a missing, repeated or early one shows up in the comparison. It
// also serves as a plain owner object in the last test.
class Listener : public Core::Object, public LevelRoundTimeLine::IListener {
public:
    void OnTimeLineTaskListBecomeEmpty() override { notices.push_back("empty"); }
    void OnTimeLineTaskListBecomeNotEmpty() override { notices.push_back("not empty"); }
    std::vector<std::string> notices;
};

class TimeLineTest : public ::testing::Test {
protected:
    Action Say(const std::string& what) {
        return Action::Unowned([this, what] { said.push_back(what); });
    }
    /// Runs due tasks until the time line is idle, as the round's update does.
    void RunAll() {
        while (timeLine.HasTasks()) {
            // Time must reach the nearest stamp before execution. Tasks added while running are
            // picked up by the next turn of the loop.
            timeLine.SetPassedTime(timeLine.GetNearestTaskTimeStamp());
            timeLine.ExecuteNearestTasks();
        }
    }

    LevelRoundTimeLine timeLine;
    std::vector<std::string> said;
};

TEST_F(TimeLineTest, EqualStampsRunInTheOrderAddedAndLaterOnesWait) {
    timeLine.AddAction(20, Say("c"));
    timeLine.AddAction(10, Say("a"));
    timeLine.AddAction(10, Say("b"));
    timeLine.AddAction(30, Say("d"));
    // This form stores the argument 7 with the action. It shares stamp 20 with "c" and was added
    // later, so it runs after it.
    timeLine.AddAction<int>(
        20, Core::Callback<void(int)>::Unowned([this](int n) { said.push_back(std::to_string(n)); }), 7);
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), 10);
    timeLine.SetPassedTime(10);
    timeLine.ExecuteNearestTasks();
    EXPECT_EQ(said, (std::vector<std::string>{"a", "b"}));
    RunAll();
    EXPECT_EQ(said, (std::vector<std::string>{"a", "b", "c", "7", "d"}));
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), LevelRoundTimeLine::NO_TASK_TIME_STAMP);
}

TEST_F(TimeLineTest, ADelayOfZeroOrLessRunsAtOnce) {
    // Runs inside AddAction and never enters the queue, so no time has to pass.
    timeLine.AddAction(0, Say("now"));
    timeLine.AddAction(-5, Say("also now"));
    EXPECT_EQ(said, (std::vector<std::string>{"now", "also now"}));
    EXPECT_FALSE(timeLine.HasTasks());
}

TEST_F(TimeLineTest, TellsTheListenerWhenTheListFillsAndEmptiesButNotDuringExecution) {
    auto listener = Core::MakeShared<Listener>();
    timeLine.listener = listener;
    // Runs at 10 and adds a task for 15. The list is therefore not empty once execution ends, and
    // no notice is due until that task has run.
    timeLine.AddAction(10, Action::Unowned([this] { timeLine.AddAction(5, Say("later")); }));
    timeLine.AddAction(10, Say("same time"));
    EXPECT_EQ(listener->notices, (std::vector<std::string>{"not empty"}));
    timeLine.SetPassedTime(10);
    timeLine.ExecuteNearestTasks();
    EXPECT_EQ(listener->notices, (std::vector<std::string>{"not empty"}));
    RunAll();
    EXPECT_EQ(listener->notices, (std::vector<std::string>{"not empty", "empty"}));
    EXPECT_EQ(said, (std::vector<std::string>{"same time", "later"}));
}

TEST_F(TimeLineTest, AThrowingTaskLeavesTheTimeLineUsable) {
    timeLine.AddAction(10, Action::Unowned([] { throw std::runtime_error("task failed"); }));
    timeLine.AddAction(20, Say("after"));
    timeLine.SetPassedTime(10);
    EXPECT_THROW(timeLine.ExecuteNearestTasks(), std::runtime_error);
    // The failed task is already gone from the queue, so it does not run a second time and 20 is
    // next.
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), 20);
    RunAll();
    EXPECT_EQ(said, (std::vector<std::string>{"after"}));
    EXPECT_FALSE(timeLine.HasTasks());
}

TEST_F(TimeLineTest, TasksOfAGoneOwnerAreSkippedAndClearDropsTheRest) {
    auto owner = Core::MakeShared<Listener>();
    // The owner decides whether the action runs, although the action itself uses just the test.
    // With the owner released, the stamp at 10 passes silently.
    timeLine.AddAction(10, Action(owner.Get(), [this] { said.push_back("owned"); }));
    owner.Reset();
    timeLine.AddAction(15, Say("kept"));
    RunAll();
    EXPECT_EQ(said, (std::vector<std::string>{"kept"}));

    timeLine.AddAction(10, Say("dropped"));
    timeLine.Clear();
    // Clear also sets the time back from 15 to 0, and "dropped" never runs.
    EXPECT_EQ(timeLine.PassedTime(), 0);
    EXPECT_FALSE(timeLine.HasTasks());
    EXPECT_EQ(said.size(), 1u);
}

}  // namespace
}  // namespace Quorlin::Engines
