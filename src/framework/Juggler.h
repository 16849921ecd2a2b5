#pragma once

#include <optional>
#include <utility>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// Per-frame handler interfaces of the frame hub. A class that implements one derives from
/// Core::Object too and registers `this`; a handler whose object is gone is skipped and dropped.
class IUpdateHandler {
public:
    virtual ~IUpdateHandler() = default;
    virtual void Update() = 0;
};
class IAnimateHandler {
public:
    virtual ~IAnimateHandler() = default;
    virtual void AdvanceTime(float deltaTime) = 0;
};
class ILateUpdateHandler {
public:
    virtual ~ILateUpdateHandler() = default;
    virtual void LateUpdate() = 0;
};
class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void OnApplicationPause(bool paused) = 0;
};
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnApplicationFocus(bool focused) = 0;
};
class IQuitHandler {
public:
    virtual ~IQuitHandler() = default;
    virtual void OnApplicationQuit() = 0;
};

using JugglerRoutine = Stage::RoutineHandle;

class JugglerComponent;

/// The frame hub: per-frame calls, pause, focus and quit notices, delayed calls and routines for
/// plain classes that are not scene objects. All state is process-wide; one Juggler component on
/// a scene node drives it. Only EnqueueInMainThread may be called from other threads.
class Juggler {
public:
    static void AddUpdateHandler(Ref<IUpdateHandler> handler);
    static void RemoveUpdateHandler(const Ref<IUpdateHandler>& handler);
    static void AddAnimateHandler(Ref<IAnimateHandler> handler);
    static void RemoveAnimateHandler(const Ref<IAnimateHandler>& handler);
    static void AddLateUpdateHandler(Ref<ILateUpdateHandler> handler);
    static void RemoveLateUpdateHandler(const Ref<ILateUpdateHandler>& handler);
    static void AddPauseHandler(Ref<IPauseHandler> handler);
    static void RemovePauseHandler(const Ref<IPauseHandler>& handler);
    static void AddFocusHandler(Ref<IFocusHandler> handler);
    static void RemoveFocusHandler(const Ref<IFocusHandler>& handler);
    static void AddQuitHandler(Ref<IQuitHandler> handler);
    static void RemoveQuitHandler(const Ref<IQuitHandler>& handler);

    /// Marks the hub started; called once during start-up.
    static void Execute();

    /// Starts a routine on the hub's node; its first step runs inside the call. Returns nothing
    /// once the hub is destroyed; throws "Juggler is not started yet!" before Execute.
    static std::optional<JugglerRoutine> StartCoroutine(Routine routine);
    static void StopCoroutine(JugglerRoutine handle);

    /// Calls the action once after `delay` seconds of game time (never inside this call). The
    /// callback names its owner, so it is skipped once the owner is gone. The forms with
    /// arguments are lambdas that capture them.
    static void Invoke(float delay, Callback<void()> action);
    /// The same wait as a routine of the given component, ending with it.
    static void Invoke(Stage::Component& owner, float delay, Callback<void()> action);
    /// After `frames` end-of-frame points, as a routine of `owner`; 0 or less runs it at once.
    static void Invoke(Stage::Component& owner, int frames, Callback<void()> action);
    /// After frameCount + 1 end-of-frame points; a negative count runs it at once.
    static void InvokeAfterWaitFrame(Callback<void()> action, int frameCount);
    static void InvokeAfterWaitFrame(Stage::Component& owner, Callback<void()> action, int frameCount);

    /// The delayed forms for actions with arguments, which are captured here and passed when the
    /// action runs.
    template <class... P, class... A>
    static void Invoke(float delay, Callback<void(P...)> action, A... args) {
        Invoke(delay, Bound(std::move(action), std::move(args)...));
    }
    template <class... P, class... A>
    static void Invoke(Stage::Component& owner, float delay, Callback<void(P...)> action, A... args) {
        Invoke(owner, delay, Bound(std::move(action), std::move(args)...));
    }

    /// From any thread: the action runs on the main thread in the next frame's drain.
    static void EnqueueInMainThread(Callback<void()> action);
    /// From any thread: the drain makes the routine and starts it on the hub. The maker names
    /// its owner, so nothing starts once that owner is gone.
    static void EnqueueInMainThread(Callback<Routine()> routine);

    /// The hub's component, while one lives.
    static Ref<JugglerComponent> Hub();
    static bool IsStarted();
    static bool IsDestroyed();
    /// Back to the state of a fresh process: no handlers, no queued work, not started (tests).
    static void Reset();

private:
    friend class JugglerComponent;
    static void OnHubCreated(JugglerComponent& hub);
    static void OnHubDestroyed(JugglerComponent& hub);
    static bool IsHub(const JugglerComponent& hub);
    static void RunFrame();
    static void RunLateUpdate();
    static void RunPause(bool paused);
    static void RunFocus(bool focused);
    static void RunQuit();
    static void DrainMainThreadQueue();
    static JugglerComponent& CheckIfStarted();

    template <class... P, class... A>
    static Callback<void()> Bound(Callback<void(P...)> action, A... args) {
        static_assert(sizeof...(P) == sizeof...(A) && sizeof...(A) <= 4, "one to four arguments");
        // The inner callback still checks its own owner when it runs.
        return Callback<void()>::Unowned([action = std::move(action), ... args = std::move(args)] { action(args...); });
    }
};

}  // namespace Quorlin::Core
