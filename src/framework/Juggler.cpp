/*
 * Runs a process-wide frame hub, driven by one scene component, for handlers, delayed calls and
 * posted work. The component's engine callbacks check that it is the recorded hub, then dispatch
 * to the matching handler block; the frame update finishes by draining the queue that other
 * threads post to. Delayed calls are small coroutines that wait and then run the action, on the
 * hub or on a component the caller names. The hub component must exist and Execute must have run
 * before routines go on the hub; after its destruction such requests are dropped.
 */
#include "framework/Juggler.h"

#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "framework/HandlingBlock.h"
#include "framework/JugglerComponent.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {
namespace {

struct JugglerState {
    Ref<JugglerComponent> monoBeh;
    bool isStarted = false;
    bool isDestroyed = false;
    HandlingBlock<IUpdateHandler> updateBlock;
    HandlingBlock<IAnimateHandler> animateBlock;
    HandlingBlock<ILateUpdateHandler> lateUpdateBlock;
    HandlingBlock<IPauseHandler> pauseBlock;
    HandlingBlock<IFocusHandler> focusBlock;
    HandlingBlock<IQuitHandler> quitBlock;
    // Re-entrant: work run by the drain may post more work from the main thread.
    std::recursive_mutex queueLock;
    std::deque<std::function<void()>> mainThreadExecutionQueue;
};

JugglerState& HubState() {
    static JugglerState state;
    return state;
}

// The action is a by-value parameter, so it lives in the coroutine frame across the wait; a
// reference could dangle by the time it is called.
Routine DelayedCall(float delay, Callback<void()> action) {
    co_await WaitSeconds{delay};
    action();
}

// With frames = 2 the loop waits at i = 0 and i = 1, then calls the action; with 0 or -1 there is
// no wait.
Routine FramesCall(int frames, Callback<void()> action) {
    for (int i = 0; i < frames; ++i) co_await WaitEndOfFrame{};
    action();
}

// The <= gives one wait more than FramesCall: frameCount = 2 waits at i = 0, 1 and 2, and 0 still
// waits once.
Routine AfterWaitFrameCall(int frameCount, Callback<void()> action) {
    for (int i = 0; i <= frameCount; ++i) co_await WaitEndOfFrame{};
    action();
}

// The maker lives in this frame for as long as the routine it made: a lambda's captures
// belong to the lambda object, which a coroutine made from it only points to. A maker whose
// owner is gone makes nothing.
Routine KeepFactory(Callback<Routine()> factory) {
    if (Routine routine = factory()) co_await std::move(routine);
}

// Gives a plain action the routine shape the queue expects. The action comes before the first
// wait, so it is done inside the drain that starts the routine.
Routine MainThreadActionWrapper(Callback<void()> action) {
    action();
    co_await WaitFrame{};
}

}  // namespace

void Juggler::AddUpdateHandler(Ref<IUpdateHandler> handler) { HubState().updateBlock.AddHandler(std::move(handler)); }
void Juggler::RemoveUpdateHandler(const Ref<IUpdateHandler>& handler) { HubState().updateBlock.RemoveHandler(handler); }
void Juggler::AddAnimateHandler(Ref<IAnimateHandler> handler) {
    HubState().animateBlock.AddHandler(std::move(handler));
}
void Juggler::RemoveAnimateHandler(const Ref<IAnimateHandler>& handler) {
    HubState().animateBlock.RemoveHandler(handler);
}
void Juggler::AddLateUpdateHandler(Ref<ILateUpdateHandler> handler) {
    HubState().lateUpdateBlock.AddHandler(std::move(handler));
}
void Juggler::RemoveLateUpdateHandler(const Ref<ILateUpdateHandler>& handler) {
    HubState().lateUpdateBlock.RemoveHandler(handler);
}
void Juggler::AddPauseHandler(Ref<IPauseHandler> handler) { HubState().pauseBlock.AddHandler(std::move(handler)); }
void Juggler::RemovePauseHandler(const Ref<IPauseHandler>& handler) { HubState().pauseBlock.RemoveHandler(handler); }
void Juggler::AddFocusHandler(Ref<IFocusHandler> handler) { HubState().focusBlock.AddHandler(std::move(handler)); }
void Juggler::RemoveFocusHandler(const Ref<IFocusHandler>& handler) { HubState().focusBlock.RemoveHandler(handler); }
void Juggler::AddQuitHandler(Ref<IQuitHandler> handler) { HubState().quitBlock.AddHandler(std::move(handler)); }
void Juggler::RemoveQuitHandler(const Ref<IQuitHandler>& handler) { HubState().quitBlock.RemoveHandler(handler); }

void Juggler::Execute() { HubState().isStarted = true; }

// Only the flag is tested, so OnHubCreated must have recorded a component by the time a routine is
// requested.
JugglerComponent& Juggler::CheckIfStarted() {
    if (!HubState().isStarted) throw std::logic_error("Juggler is not started yet!");
    return *HubState().monoBeh;
}

// The destroyed test comes before the started test, so late callers during shutdown get an empty
// result rather than an exception.
std::optional<JugglerRoutine> Juggler::StartCoroutine(Routine routine) {
    if (HubState().isDestroyed) return std::nullopt;
    return CheckIfStarted().StartRoutine(std::move(routine));
}

void Juggler::StopCoroutine(JugglerRoutine handle) {
    if (HubState().isDestroyed) return;
    CheckIfStarted().StopRoutine(handle);
}

void Juggler::Invoke(float delay, Callback<void()> action) {
    if (HubState().isDestroyed) return;
    CheckIfStarted().StartRoutine(DelayedCall(delay, std::move(action)));
}

// Goes straight to the owner, so it needs neither Execute nor a living hub.
void Juggler::Invoke(Stage::Component& owner, float delay, Callback<void()> action) {
    owner.StartRoutine(DelayedCall(delay, std::move(action)));
}

void Juggler::Invoke(Stage::Component& owner, int frames, Callback<void()> action) {
    owner.StartRoutine(FramesCall(frames, std::move(action)));
}

void Juggler::InvokeAfterWaitFrame(Callback<void()> action, int frameCount) {
    if (HubState().isDestroyed) return;
    CheckIfStarted().StartRoutine(AfterWaitFrameCall(frameCount, std::move(action)));
}

void Juggler::InvokeAfterWaitFrame(Stage::Component& owner, Callback<void()> action, int frameCount) {
    owner.StartRoutine(AfterWaitFrameCall(frameCount, std::move(action)));
}

void Juggler::EnqueueInMainThread(Callback<void()> action) {
    // The action checks its own owner when the wrapper runs it.
    EnqueueInMainThread(
        Callback<Routine()>::Unowned([action = std::move(action)] { return MainThreadActionWrapper(action); }));
}

// Posting only stores work under the lock; the factory is not called here, so the routine's body
// does not run on the posting thread.
void Juggler::EnqueueInMainThread(Callback<Routine()> routine) {
    std::lock_guard lock(HubState().queueLock);
    // KeepFactory gets its own copy of the factory, because the drain destroys the queued function
    // object once it returns, while the routine may still be waiting.
    HubState().mainThreadExecutionQueue.push_back(
        [routine = std::move(routine)] { StartCoroutine(KeepFactory(routine)); });
}

Ref<JugglerComponent> Juggler::Hub() { return HubState().monoBeh; }
bool Juggler::IsStarted() { return HubState().isStarted; }
bool Juggler::IsDestroyed() { return HubState().isDestroyed; }

void Juggler::Reset() {
    auto& state = HubState();
    state.monoBeh.Reset();
    state.isStarted = false;
    state.isDestroyed = false;
    state.updateBlock.Clear();
    state.animateBlock.Clear();
    state.lateUpdateBlock.Clear();
    state.pauseBlock.Clear();
    state.focusBlock.Clear();
    state.quitBlock.Clear();
    // The queue is the one part that other threads touch, so only its clearing needs the lock.
    std::lock_guard lock(state.queueLock);
    state.mainThreadExecutionQueue.clear();
}

void Juggler::OnHubCreated(JugglerComponent& hub) {
    auto& current = HubState().monoBeh;
    // A second live hub is refused, a repeat call with the same one passes, and a destroyed one is
    // replaced.
    if (current && !current->IsDestroyed() && current.Get() != &hub)
        throw std::logic_error("There must be only one Juggler!");
    current = Ref<JugglerComponent>(&hub);
}

void Juggler::OnHubDestroyed(JugglerComponent& hub) {
    if (HubState().monoBeh.Raw() == &hub) HubState().isDestroyed = true;
}

bool Juggler::IsHub(const JugglerComponent& hub) { return HubState().monoBeh.Raw() == &hub && !hub.IsDestroyed(); }

void Juggler::RunFrame() {
    auto& state = HubState();
    state.updateBlock.Dispatch([](IUpdateHandler& h) { h.Update(); });
    // Pending handlers are merged before the empty test, so newly added ones count. The time step
    // is then read once, and every handler in the pass gets the same value.
    state.animateBlock.ConcatPendingHandlers();
    if (!state.animateBlock.handlers.empty()) {
        const float deltaTime = Stage::Time::Delta();
        state.animateBlock.Dispatch([deltaTime](IAnimateHandler& h) { h.AdvanceTime(deltaTime); });
    }
    DrainMainThreadQueue();
}

void Juggler::DrainMainThreadQueue() {
    auto& state = HubState();
    // The lock stays held while actions run. A post from another thread waits until the drain
    // ends; one from this thread goes in at once and runs in the same drain: with A and B queued,
    // A posting C gives A, B, C.
    std::lock_guard lock(state.queueLock);
    while (!state.mainThreadExecutionQueue.empty()) {
        // Moved out and popped before the call: the action may itself push to the deque, and if it
        // throws it is not left at the front to run again.
        auto action = std::move(state.mainThreadExecutionQueue.front());
        state.mainThreadExecutionQueue.pop_front();
        action();
    }
}

void Juggler::RunLateUpdate() {
    HubState().lateUpdateBlock.Dispatch([](ILateUpdateHandler& h) { h.LateUpdate(); });
}
void Juggler::RunPause(bool paused) {
    HubState().pauseBlock.Dispatch([paused](IPauseHandler& h) { h.OnApplicationPause(paused); });
}
void Juggler::RunFocus(bool focused) {
    HubState().focusBlock.Dispatch([focused](IFocusHandler& h) { h.OnApplicationFocus(focused); });
}
void Juggler::RunQuit() {
    HubState().quitBlock.Dispatch([](IQuitHandler& h) { h.OnApplicationQuit(); });
}

void JugglerComponent::OnCreated() { Juggler::OnHubCreated(*this); }
void JugglerComponent::OnDestroy() { Juggler::OnHubDestroyed(*this); }
// The hub test keeps a second component from dispatching the same frame twice.
void JugglerComponent::OnUpdate() {
    if (Juggler::IsHub(*this)) Juggler::RunFrame();
}
void JugglerComponent::OnLateUpdate() {
    if (Juggler::IsHub(*this)) Juggler::RunLateUpdate();
}
void JugglerComponent::OnPause(bool paused) {
    if (Juggler::IsHub(*this)) Juggler::RunPause(paused);
}
void JugglerComponent::OnFocus(bool focused) {
    if (Juggler::IsHub(*this)) Juggler::RunFocus(focused);
}
void JugglerComponent::OnQuit() {
    if (Juggler::IsHub(*this)) Juggler::RunQuit();
}

STAGE_REGISTER(JugglerComponent);

}  // namespace Quorlin::Core
