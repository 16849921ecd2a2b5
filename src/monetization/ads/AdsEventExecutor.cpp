#include "monetization/ads/AdsEventExecutor.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/Debug.h"
#include "framework/settings/ComponentUtility.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<AdsEventExecutor::Action> _adEventsQueue;
    /// Read each frame without the lock, written under it.
    std::atomic<bool> _adEventsQueueEmpty{true};
};

// Never destroyed: a network's thread may still hand over an answer while the process exits.
Queue& TheQueue() {
    static auto* queue = new Queue();
    return *queue;
}

Core::Ref<AdsEventExecutor>& TheInstance() {
    static Core::Ref<AdsEventExecutor> instance;
    return instance;
}

}  // namespace

void AdsEventExecutor::Initialize() {
    if (IsActive()) return;
    // Kept across scene loads: answers may come at any time for the rest of the process.
    auto node = Core::ComponentUtility::CreateDontDestroyable("AdsEventExecutor");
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
    queue._adEventsQueue.push_back(std::move(action));
    queue._adEventsQueueEmpty.store(false, std::memory_order_release);
}

void AdsEventExecutor::RunQueued() {
    auto& queue = TheQueue();
    if (queue._adEventsQueueEmpty.load(std::memory_order_acquire)) return;
    std::vector<Action> due;
    {
        std::lock_guard hold(queue.lock);
        due.swap(queue._adEventsQueue);
        queue._adEventsQueueEmpty.store(true, std::memory_order_release);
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
    if (TheInstance().Get() == this) TheInstance().Reset();
}

void AdsEventExecutor::OnDestroy() { OnDisable(); }

void AdsEventExecutor::OnUpdate() { RunQueued(); }

}  // namespace Quorlin::Game
