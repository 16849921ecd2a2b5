#pragma once

#include <functional>

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Moves the advert networks' callbacks, which arrive on their own threads, onto the main thread:
/// ExecuteInUpdate may be called from any thread; the actions run in the next frame, in order.
class AdsEventExecutor : public Stage::Component {
    STAGE_COMPONENT(AdsEventExecutor)

public:
    using Action = std::function<void()>;

    /// Makes the hidden executor node once; later calls do nothing while it lives.
    static void Initialize();
    static bool IsActive();
    /// From any thread: queues the action for the main thread.
    static void ExecuteInUpdate(Action action);
    /// Runs what is queued now (the executor's frame; tests call it too). Main thread only.
    static void RunQueued();

    void OnCreated() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
};

}  // namespace Quorlin::Game
