#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"

namespace Quorlin::Core {

/// One asynchronous step: executed once, it ends either complete (its callback runs) or killed
/// (its callback never runs). Containers run trees of them. Create processes with MakeShared: a
/// running process owns itself, so whoever started it may drop it at any time.
class Process : public Object {
public:
    enum class State : std::int32_t { Standby = 0, InProgress = 1, Complete = 2, Aborted = 3 };
    using LineSink = std::function<void(std::string_view line)>;

    static constexpr bool LOGS_ENABLED = false;
    static constexpr bool REFLECTION_NAMES_ENABLED = false;

    /// Raised when the process is killed, never on completion.
    Event<> OnKill;
    /// Set by a parent just before Execute: a completion inside Execute then skips `onDone`.
    bool skipExecutionCallbackIfCompletedInstantly = false;

    void Execute(Callback<void()> onDone = {});
    void KillIfIncomplete();
    State CurrentState() const { return _currentState; }
    /// 0 to 1: the in-progress ratio while running, the last ratio seen after a kill.
    float GetProgress();

    /// The header line and the detail lines, joined with "\n".
    std::string GetDebugInfo();
    /// Hands the debug lines to `sink` one at a time, each built when it is handed over.
    void EnumerateDebugInfoTextLines(const LineSink& sink);

    static std::string_view StateName(State state);

protected:
    Process() = default;

    /// Starts the work; SetComplete ends it, before returning or later.
    virtual void PerformExecute() = 0;
    /// Drops what the work held; runs once the process completes or is killed.
    virtual void PerformCleanup() = 0;
    /// Stops work under way; only for a process killed while in progress.
    virtual void PerformProgressionAbort() {}
    virtual float PerformGetInProgressRatio() { return 0; }
    virtual void EnumerateDebugInfoExtraTextLines(const LineSink& sink) { (void)sink; }

    void SetComplete();
    /// A completion callback owned by this process, for the work it starts.
    Callback<void()> CompletionCallback();

private:
    std::string GetTypeName() const { return "Process"; }
    void Finish();

    State _currentState = State::Standby;
    std::string _title;
    float _lastProgress = 0;
    Callback<void()> _onDone;
    std::shared_ptr<Object> _self;  // held from Execute until the process ends
};

}  // namespace Quorlin::Core
