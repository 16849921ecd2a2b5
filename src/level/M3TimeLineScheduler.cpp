#include "level/M3TimeLineScheduler.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/M3Pool.h"

namespace Quorlin::Game {

namespace {

constexpr std::size_t TASK_NODE_POOL_SIZE = 80;
constexpr std::size_t TASK_ACTION_POOL_SIZE = 240;

M3TimeLineScheduler*& CurrentM3TimeLineScheduler() {
    static M3TimeLineScheduler* instance = nullptr;
    return instance;
}

}  // namespace

class M3TimeLineScheduler::TaskAction1 : public M3TimeLineScheduler::TaskAction {
public:
    static TaskAction1* Get(Core::Callback<void()> action) {
        auto& pool = Pool();
        TaskAction1* item = pool.GetItem();
        item->_action = std::move(action);
        return item;
    }
    void Execute() override { _action(); }
    void Release() override {
        _action.Reset();
        Pool().ReleaseItem(this);
    }

private:
    static Engines::M3PoolWithConstructor<TaskAction1*>& Pool() {
        // Pooled instances live for the process, as the pool does; Made() owns them, and as it is
        // first used while the pool fills, it outlives the pool.
        static Engines::M3PoolWithConstructor<TaskAction1*> pool(
            [] { return Made().emplace_back(std::make_unique<TaskAction1>()).get(); }, TASK_ACTION_POOL_SIZE);
        return pool;
    }
    static std::vector<std::unique_ptr<TaskAction1>>& Made() {
        static std::vector<std::unique_ptr<TaskAction1>> made;
        return made;
    }

    Core::Callback<void()> _action;
};

std::list<M3TimeLineScheduler::Task>& M3TimeLineScheduler::TaskNodePool() {
    static std::list<Task> pool(TASK_NODE_POOL_SIZE);
    return pool;
}

M3TimeLineScheduler::M3TimeLineScheduler() { CurrentM3TimeLineScheduler() = this; }

M3TimeLineScheduler::~M3TimeLineScheduler() {
    for (auto& task : _tasks)
        if (task._taskAction) task._taskAction->Release();
    if (CurrentM3TimeLineScheduler() == this) CurrentM3TimeLineScheduler() = nullptr;
}

Core::Ref<M3TimeLineScheduler> M3TimeLineScheduler::Instance() {
    return Core::Ref<M3TimeLineScheduler>(CurrentM3TimeLineScheduler());
}

void M3TimeLineScheduler::Activate() {
    if (_isActive) throw std::logic_error("already active!");
    _isActive = true;
}

void M3TimeLineScheduler::ClearAndDeactivate() {
    if (!_isActive) throw std::logic_error("already inactive!");
    _isActive = false;
    _totalPassedTime = 0;
    while (!_tasks.empty()) ReturnFirstNode(false);
}

void M3TimeLineScheduler::Update(float totalSeconds) {
    _totalPassedTime = totalSeconds;
    // Only the tasks due when the pass starts run in it. One scheduled meanwhile waits for a later
    // pass even when its delay is lost to rounding at a large clock (its stamp then equals the
    // clock); a stamp is never earlier than the clock, so it is queued behind every due one.
    std::size_t due = 0;
    for (auto task = _tasks.begin(); task != _tasks.end() && task->timeStamp <= _totalPassedTime; ++task) ++due;
    // Each pop checks its stamp again: a due task may clear the list and restart the clock.
    for (; due > 0 && !_tasks.empty() && _tasks.front().timeStamp <= _totalPassedTime; --due) ReturnFirstNode(true);
}

void M3TimeLineScheduler::FinishPendingTasks() {
    // Bounded, so that a task that keeps rescheduling itself cannot hold the switch forever.
    constexpr int MAX_FINISHED_TASKS = 100000;
    for (int i = 0; i < MAX_FINISHED_TASKS && !_tasks.empty(); ++i) {
        _totalPassedTime = std::max(_totalPassedTime, _tasks.front().timeStamp);
        ReturnFirstNode(true);
    }
    while (!_tasks.empty()) ReturnFirstNode(false);
    _totalPassedTime = 0;
}

void M3TimeLineScheduler::ReturnFirstNode(bool execute) {
    auto& pool = TaskNodePool();
    // The node leaves the list before its action runs, so the action may schedule freely.
    pool.splice(pool.begin(), _tasks, _tasks.begin());
    Task& task = pool.front();
    TaskAction* action = task._taskAction;
    task._taskAction = nullptr;
    task.timeStamp = 0;
    if (!action) return;
    if (!execute) {
        action->Release();
        return;
    }
    struct ReleaseOnExit {
        TaskAction* action;
        ~ReleaseOnExit() { action->Release(); }
    } release{action};
    action->Execute();
}

void M3TimeLineScheduler::AddAction(float delay, Core::Callback<void()> action) {
    AddTaskAction(delay, TaskAction1::Get(std::move(action)));
}

void M3TimeLineScheduler::AddTaskAction(float delay, TaskAction* taskAction) {
    if (!_isActive) {
        taskAction->Release();
        throw std::logic_error("scheduler is not active!");
    }
    if (delay <= 0) {
        struct ReleaseOnExit {
            TaskAction* action;
            ~ReleaseOnExit() { action->Release(); }
        } release{taskAction};
        taskAction->Execute();
        return;
    }
    auto& pool = TaskNodePool();
    if (pool.empty()) pool.emplace_back();
    auto node = pool.begin();
    node->_taskAction = taskAction;
    node->timeStamp = _totalPassedTime + delay;
    // New tasks are usually the latest: search from the tail for the last stamp not later.
    auto position = _tasks.end();
    while (position != _tasks.begin()) {
        auto previous = std::prev(position);
        if (previous->timeStamp <= node->timeStamp) break;
        position = previous;
    }
    _tasks.splice(position, pool, node);
}

void M3TimeLineScheduler::Dispose() {
    if (CurrentM3TimeLineScheduler() == this) CurrentM3TimeLineScheduler() = nullptr;
}

}  // namespace Quorlin::Game
