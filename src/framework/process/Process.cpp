/*
 * Drives a step from Standby through InProgress to Complete or Aborted, calling the subclass hooks
 * on the way. Execute starts the work, and SetComplete or KillIfIncomplete ends it; both endings
 * run PerformCleanup and then Finish. The self-reference taken in Execute keeps a running process
 * alive until then.
 */
#include "framework/process/Process.h"

#include <stdexcept>
#include <utility>

namespace Quorlin::Core {

std::string_view Process::StateName(State state) {
    switch (state) {
        case State::Standby:
            return "Standby";
        case State::InProgress:
            return "InProgress";
        case State::Complete:
            return "Complete";
        case State::Aborted:
            return "Aborted";
    }
    throw std::out_of_range("Process::State");
}

void Process::Execute(Callback<void()> onDone) {
    // Kept alive to the end of the call: a synchronous completion may drop the last owner.
    auto keep = weak_from_this().lock();
    _currentState = State::InProgress;
    _self = keep;
    try {
        PerformExecute();
    } catch (...) {
        // It stays in progress without a callback; whoever holds it may still kill it.
        _self.reset();
        throw;
    }
    switch (_currentState) {
        case State::InProgress:
            // Stored only after PerformExecute returns, so a completion inside it finds no stored
            // callback and the Complete case calls onDone instead, by then after cleanup. A later
            // completion calls it before cleanup.
            _onDone = std::move(onDone);
            break;
        case State::Complete:
            if (onDone && !skipExecutionCallbackIfCompletedInstantly) onDone();
            break;
        default:
            break;
    }
}

void Process::SetComplete() {
    if (_currentState == State::Aborted) return;
    auto keep = weak_from_this().lock();
    // Moved out before the call, so a repeated SetComplete has no callback left to run.
    auto onDone = std::exchange(_onDone, {});
    _currentState = State::Complete;
    if (onDone) onDone();
    PerformCleanup();
    Finish();
}

void Process::KillIfIncomplete() {
    if (_currentState == State::Complete || _currentState == State::Aborted) return;
    auto keep = weak_from_this().lock();
    // The state changes before the abort hook runs, so a SetComplete reached from there or from
    // OnKill is ignored. A process killed in Standby skips the hook but still raises OnKill and
    // cleans up.
    const State old = std::exchange(_currentState, State::Aborted);
    if (old == State::InProgress) PerformProgressionAbort();
    OnKill.Raise();
    PerformCleanup();
    Finish();
}

void Process::Finish() {
    _onDone.Reset();
    OnKill.Clear();
    // This may drop the last owner; the caller's local reference keeps the object alive until it
    // returns.
    _self.reset();
}

Callback<void()> Process::CompletionCallback() {
    return Callback<void()>(this, [this] { SetComplete(); });
}

float Process::GetProgress() {
    switch (_currentState) {
        case State::Standby:
            return 0;
        case State::InProgress:
            _lastProgress = PerformGetInProgressRatio();
            return _lastProgress;
        case State::Complete:
            return 1;
        case State::Aborted:
            // The ratio is saved only when it is asked for: if it was read at 0.4 and the work
            // reached 0.7 before the kill, this returns 0.4.
            return _lastProgress;
    }
    throw std::out_of_range("Process::State");
}

void Process::EnumerateDebugInfoTextLines(const LineSink& sink) {
    sink(std::string(StateName(_currentState)) + " > " + GetTypeName() + " \"" + _title + "\"");
    // Each nesting level wraps the sink again, so a grandchild's lines are indented by eight
    // spaces.
    EnumerateDebugInfoExtraTextLines([&sink](std::string_view line) { sink("    " + std::string(line)); });
}

std::string Process::GetDebugInfo() {
    std::string text;
    EnumerateDebugInfoTextLines([&text](std::string_view line) {
        if (!text.empty()) text += '\n';
        text += line;
    });
    return text;
}

}  // namespace Quorlin::Core
