#pragma once

#include <list>
#include <tuple>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

/// The view side of the level's time line: actions that run at a time on the level clock (float
/// seconds, the same origin as the engine round's milliseconds). Equal stamps run in the order
/// they were added; a delay of 0 or less runs at once. Task actions and list nodes are pooled.
class M3TimeLineScheduler : public Core::Object {
public:
    /// What a scheduled task runs; pooled for the no-argument form.
    class TaskAction {
    public:
        virtual ~TaskAction() = default;
        virtual void Execute() = 0;
        virtual void Release() = 0;
    };
    /// A task action over an action without arguments; instances come from a process-wide pool.
    class TaskAction1;

    M3TimeLineScheduler();
    ~M3TimeLineScheduler() override;

    static Core::Ref<M3TimeLineScheduler> Instance();

    void Activate();
    void ClearAndDeactivate();
    bool IsActive() const { return _isActive; }
    /// Runs the tasks due at `totalSeconds`, the level clock.
    void Update(float totalSeconds);
    float TotalPassedTime() const { return _totalPassedTime; }
    /// Runs every pending task now, in stamp order with the clock moved to each stamp, follow-ups
    /// included, then restarts the clock from 0. The page switch calls it: the level clock starts
    /// again there, and a task of the old page (a match finishing in the bar) must not wait for
    /// the new clock to reach its old stamp.
    void FinishPendingTasks();

    /// An action whose owner is gone is skipped.
    void AddAction(float delay, Core::Callback<void()> action);
    template <class... A>
    void AddAction(float delay, Core::Callback<void(A...)> action, A... args);
    void AddTaskAction(float delay, TaskAction* taskAction);
    /// Clears `Instance`.
    void Dispose();

    std::size_t PendingTaskCount() const { return _tasks.size(); }

private:
    struct Task {
        float timeStamp = 0;
        TaskAction* _taskAction = nullptr;
    };

    /// Spare list nodes shared by every scheduler; tasks move between it and `_tasks` by splicing.
    static std::list<Task>& TaskNodePool();
    /// Takes the first task off the list, runs it when asked, releases its action, keeps the node.
    void ReturnFirstNode(bool execute);

    float _totalPassedTime = 0;
    std::list<Task> _tasks;
    bool _isActive = false;
};

namespace Detail {
/// A task action over an action with arguments, made new for every call.
template <class... A>
class ArgsTaskAction : public M3TimeLineScheduler::TaskAction {
public:
    ArgsTaskAction(Core::Callback<void(A...)> action, A... args) : _action(std::move(action)), _args(args...) {}
    void Execute() override { std::apply(_action, _args); }
    void Release() override { delete this; }

private:
    Core::Callback<void(A...)> _action;
    std::tuple<A...> _args;
};
}  // namespace Detail

template <class... A>
void M3TimeLineScheduler::AddAction(float delay, Core::Callback<void(A...)> action, A... args) {
    AddTaskAction(delay, new Detail::ArgsTaskAction<A...>(std::move(action), args...));
}

}  // namespace Quorlin::Game
