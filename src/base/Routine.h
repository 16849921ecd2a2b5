#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Quorlin::Core {

class Routine;

/// What a suspended routine waits for. The scheduler that steps routines reads it.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Routine, Until };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> until;
};

/// Waits for the next frame.
struct WaitFrame {};
/// Waits until the current frame has been drawn.
struct WaitEndOfFrame {};
/// Waits for seconds of scaled game time; always at least until the next frame.
struct WaitSeconds {
    float seconds;
};
/// Waits for seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
};
/// Waits until the condition holds; it is tested once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};

/// A frame-stepped coroutine. A function returning Routine does nothing until a scheduler
/// starts it (Stage::Component::StartRoutine); its first step then runs inside that call.
///
///     Routine Counter::Blink() {
///         while (true) { co_await WaitSeconds{0.5f}; _icon->SetActive(!_icon->IsActive()); }
///     }
///
/// `co_await Child()` runs another routine to its end before going on (its first step at
/// once); an exception that ends the child is thrown again in the parent at that point.
/// An exception that leaves a routine ends it and is logged by the scheduler.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Suspends the parent while the scheduler runs the nested routine.
    struct NestedAwaiter {
        promise_type* parent;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (auto error = std::exchange(parent->childError, {})) std::rethrow_exception(error);
        }
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        std::exception_ptr childError;  // set by the scheduler when a nested routine failed
        Handle child;                   // set while awaiting a nested routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitFrame) { return Set({Wait::Kind::Frame}); }
        std::suspend_always await_transform(WaitEndOfFrame) { return Set({Wait::Kind::EndOfFrame}); }
        std::suspend_always await_transform(WaitSeconds w) { return Set({Wait::Kind::Seconds, w.seconds}); }
        std::suspend_always await_transform(WaitRealSeconds w) { return Set({Wait::Kind::RealSeconds, w.seconds}); }
        std::suspend_always await_transform(WaitUntil w) { return Set({Wait::Kind::Until, 0, std::move(w.condition)}); }
        NestedAwaiter await_transform(Routine&& nested);
        NestedAwaiter await_transform(Routine& nested) { return await_transform(std::move(nested)); }

    private:
        std::suspend_always Set(Wait next) {
            wait = std::move(next);
            return {};
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle GetHandle() const { return _handle; }
    /// Gives up ownership of the frame; whoever takes it destroys it.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

inline Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    child = nested.Release();
    wait = {Wait::Kind::Routine};
    return {this};
}

}  // namespace Quorlin::Core
