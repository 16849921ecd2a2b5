/*
 * Creates the operation when the process executes, then completes at once or from the operation's
 * Completed event.
 */
#include "framework/process/AsyncOperationProcess.h"

namespace Quorlin::Core {

void AsyncOperationProcess::PerformExecute() {
    _asyncOperation = _asyncOperationCreationMethod();
    // An operation that is already done has raised Completed and will not raise it again, so
    // waiting for the event would never end.
    if (_asyncOperation->IsDone()) {
        SetComplete();
        return;
    }
    _asyncOperation->Completed.Add(this, &AsyncOperationProcess::OnAsyncOperationCompleted);
}

void AsyncOperationProcess::OnAsyncOperationCompleted(AsyncOperation& operation) {
    (void)operation;
    SetComplete();
}

void AsyncOperationProcess::PerformCleanup() {
    if (_asyncOperation) _asyncOperation->Completed.Remove(this, &AsyncOperationProcess::OnAsyncOperationCompleted);
    _asyncOperationCreationMethod.Reset();
}

float AsyncOperationProcess::PerformGetInProgressRatio() { return _asyncOperation ? _asyncOperation->Progress() : 0; }

}  // namespace Quorlin::Core
