/*
 * Keeps delayed actions in a list sorted by time stamp and runs them one stamp at a time. Nodes
 * are spliced between the shared pool and the list, so a task needs a new node only when the pool
 * has run dry. Running tasks does not move the clock; new stamps count from the time last set.
 */
#include "engine/core/round/LevelRoundTimeLine.h"

#include "engine/core/ScopedFlag.h"

namespace Quorlin::Engines {
LevelRoundTimeLine::~LevelRoundTimeLine() { Clear(); }

LevelRoundTimeLine::TaskList& LevelRoundTimeLine::TaskNodePool() {
    static TaskList pool(TASK_NODE_POOL_SIZE);
    return pool;
}

void LevelRoundTimeLine::AddTaskAction(int delay, Action action) {
    if (delay <= 0) {
        action();
        return;
    }
    TaskList& pool = TaskNodePool();
    if (pool.empty()) pool.emplace_back();
    auto node = pool.begin();
    // At time 100 with stamps 120, 150 and 200 waiting, a delay of 50 gives 150 and lands just
    // before 200.
    node->timeStamp = _passedTime + delay;
    node->action = std::move(action);
    // From the tail: after the last task stamped no later, so equal stamps keep their order.
    auto position = _tasks.end();
    while (position != _tasks.begin() && std::prev(position)->timeStamp > node->timeStamp) --position;
    _tasks.splice(position, pool, node);
    // Silent while tasks run: the list may empty and refill within one loop, and
    // ExecuteNearestTasks reports only if it ends empty.
    if (_tasks.size() == 1 && !_executionLoopInProgress)
        if (auto* watcher = listener.Get()) watcher->OnTimeLineTaskListBecomeNotEmpty();
}

void LevelRoundTimeLine::ReleaseNode(TaskList::iterator node) {
    node->action.Reset();
    TaskList& pool = TaskNodePool();
    pool.splice(pool.begin(), _tasks, node);
}

void LevelRoundTimeLine::ExecuteNearestTasks() {
    if (_tasks.empty()) return;
    const int timeStamp = _tasks.front().timeStamp;
    {
        // Cleared also when a task throws, so the time line stays usable.
        ScopedFlag loop(_executionLoopInProgress);
        while (!_tasks.empty() && _tasks.front().timeStamp == timeStamp) {
            auto node = _tasks.begin();
            // The action leaves its node before it runs, so it may add tasks or clear the list
            // without touching a node in use.
            Action action = std::move(node->action);
            ReleaseNode(node);
            action();
        }
    }
    if (_tasks.empty())
        if (auto* watcher = listener.Get()) watcher->OnTimeLineTaskListBecomeEmpty();
}

void LevelRoundTimeLine::Clear() {
    while (!_tasks.empty()) ReleaseNode(_tasks.begin());
    _passedTime = 0;
}

}  // namespace Quorlin::Engines
