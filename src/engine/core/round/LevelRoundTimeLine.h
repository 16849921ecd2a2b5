#pragma once

#include <climits>
#include <list>
#include <utility>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

/// A round's clock and its ordered list of delayed actions. Tasks with equal time stamps run
/// in the order they were added; a delay of 0 or less runs the action at once.
class LevelRoundTimeLine : public Core::Object {
public:
    /// Told when the task list fills or empties.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnTimeLineTaskListBecomeEmpty() = 0;
        virtual void OnTimeLineTaskListBecomeNotEmpty() = 0;
    };

    using Action = Core::Callback<void()>;

    static constexpr int NO_TASK_TIME_STAMP = INT_MAX;
    /// Task nodes are shared by every time line of the process and kept for reuse.
    static constexpr std::size_t TASK_NODE_POOL_SIZE = 80;

    ~LevelRoundTimeLine() override;

    int PassedTime() const { return _passedTime; }
    void SetPassedTime(int value) { _passedTime = value; }

    /// Runs the action `delay` milliseconds after the current time.
    void AddAction(int delay, Action action) { AddTaskAction(delay, std::move(action)); }
    template <class T>
    void AddAction(int delay, Core::Callback<void(T)> action, T argument) {
        AddTaskAction(
            delay, Action::Unowned([action = std::move(action), argument = std::move(argument)] { action(argument); }));
    }
    template <class T1, class T2>
    void AddAction(int delay, Core::Callback<void(T1, T2)> action, T1 argument1, T2 argument2) {
        AddTaskAction(delay, Action::Unowned([action = std::move(action), argument1 = std::move(argument1),
                                              argument2 = std::move(argument2)] { action(argument1, argument2); }));
    }

    /// A task is pending or due tasks are running.
    bool HasTasks() const { return !_tasks.empty() || _executionLoopInProgress; }
    int GetNearestTaskTimeStamp() const { return _tasks.empty() ? NO_TASK_TIME_STAMP : _tasks.front().timeStamp; }
    /// Runs every task stamped with the first task's time.
    void ExecuteNearestTasks();
    /// Drops the pending tasks without running them; the time goes back to 0.
    void Clear();

    Core::Ref<IListener> listener;

private:
    struct Task {
        int timeStamp = 0;
        Action action;
    };
    using TaskList = std::list<Task>;

    void AddTaskAction(int delay, Action action);
    void ReleaseNode(TaskList::iterator node);
    static TaskList& TaskNodePool();

    int _passedTime = 0;
    TaskList _tasks;
    bool _executionLoopInProgress = false;
};

}  // namespace Quorlin::Engines
