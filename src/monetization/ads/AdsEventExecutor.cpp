/*
 * Carries closures from any thread to the main thread: ExecuteInUpdate appends to a mutex-guarded
 * queue, and the component's OnUpdate drains it through RunQueued. The queue is a static apart
 * from the component, so actions queued before Initialize simply wait for the first drain.
 */
#include "monetization/ads/AdsEventExecutor.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/Debug.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<AdsEventExecutor::Action> actions;
    // Lets an idle frame return without taking the lock. It is written only while the lock is
    // held, so it matches the vector whenever the lock is free.
    std::atomic<bool> empty{true};
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

Core::Ref<AdsEventExecutor>& TheInstance() {
    static Core::Ref<AdsEventExecutor> instance;
    return instance;
}

}  // namespace

void AdsEventExecutor::Initialize() {
    if (IsActive()) return;
    auto node = Stage::Node::Create("AdsEventExecutor");
    TheInstance() = node->AddComponent<AdsEventExecutor>();
}

bool AdsEventExecutor::IsActive() {
    auto& instance = TheInstance();
    return instance && instance->IsActiveAndEnabled();
}

void AdsEventExecutor::ExecuteInUpdate(Action action) {
    if (!action) return;
    auto& queue = TheQueue();
    std::lock_guard hold(queue.lock);
    queue.actions.push_back(std::move(action));
    queue.empty.store(false, std::memory_order_release);
}

void AdsEventExecutor::RunQueued() {
    auto& queue = TheQueue();
    if (queue.empty.load(std::memory_order_acquire)) return;
    std::vector<Action> due;
    {
        std::lock_guard hold(queue.lock);
        // If action A queues B while it runs, B lands in the emptied vector and waits for the next
        // call.
        due.swap(queue.actions);
        queue.empty.store(true, std::memory_order_release);
    }
    // Outside the lock: an action may queue the next one.
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            Core::Debug::LogException(error);
        }
    }
}

void AdsEventExecutor::OnCreated() { TheInstance() = Core::Ref<AdsEventExecutor>(this); }

void AdsEventExecutor::OnDisable() {
    // An instance that has since been replaced must not clear its successor.
    if (TheInstance().Get() == this) TheInstance().Reset();
}

void AdsEventExecutor::OnDestroy() { OnDisable(); }

void AdsEventExecutor::OnUpdate() { RunQueued(); }

}  // namespace Quorlin::Game
