/*
 * Calls a factory on execution, runs the process it returns and completes with it, passing kills,
 * progress and debug lines through to it.
 */
#include "framework/process/LazyProcess.h"

#include <utility>

namespace Quorlin::Core {

void LazyProcess::PerformExecute() {
    _innerProcess = std::exchange(_innerProcessCreationMethod, {})();
    // A kill from inside the inner Execute runs cleanup, which drops the member; this local
    // reference stays valid.
    auto inner = _innerProcess;
    inner->skipExecutionCallbackIfCompletedInstantly = true;
    inner->Execute(CompletionCallback());
    // The flag above suppresses the callback for an instant completion, so it is picked up here.
    if (inner->CurrentState() == State::Complete) SetComplete();
}

void LazyProcess::PerformProgressionAbort() {
    if (_innerProcess) _innerProcess->KillIfIncomplete();
}

void LazyProcess::PerformCleanup() {
    _innerProcessCreationMethod.Reset();
    _innerProcess.Reset();
}

float LazyProcess::PerformGetInProgressRatio() { return _innerProcess ? _innerProcess->GetProgress() : 0; }

void LazyProcess::EnumerateDebugInfoExtraTextLines(const LineSink& sink) {
    if (auto inner = _innerProcess) inner->EnumerateDebugInfoTextLines(sink);
}

}  // namespace Quorlin::Core
