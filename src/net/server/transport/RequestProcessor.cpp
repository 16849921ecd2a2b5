/*
 * Runs one request at a time. SendRequest fills the slot, subscribes to the abort and completion
 * of the process, then logs and starts it. Both endings meet in OnCurrentDone, which empties the
 * slot and raises OnProcessorFree; AbortCurrent empties it without that event.
 */
#include "net/server/transport/RequestProcessor.h"

#include <stdexcept>

#include "net/server/transport/IRequestLogger.h"
#include "net/server/transport/IRequestProcess.h"

namespace Quorlin::Game {

void RequestProcessor::SendRequest(Core::Shared<IRequestProcess> process) {
    if (_currentProcess) throw std::logic_error("RequestProcessor -> SendRequest: another request in process!");
    _currentProcess = process;
    process->OnAborted().Add(this, &RequestProcessor::OnAborted);
    process->Handle(Core::Callback<void()>(this, [this, process] { OnCurrentDone(process); }));
    _logger->LogRequestSended(*process);
    process->Execute();
}

void RequestProcessor::OnAborted(Core::Shared<IRequestProcess> process) { OnCurrentDone(process); }

// Completion and abort may both arrive (a result handler that aborts its own finished request);
// only the first frees the processor.
void RequestProcessor::OnCurrentDone(const Core::Shared<IRequestProcess>& process) {
    if (!(_currentProcess == process)) return;
    // A handler of the event may drop the last outside reference to this object.
    auto keep = weak_from_this().lock();
    _currentProcess->OnAborted().RemoveAll(this);
    // Emptied before the raise, so a handler can call SendRequest at once without the throw.
    _currentProcess.Reset();
    OnProcessorFree.Raise();
}

void RequestProcessor::AbortCurrent() {
    if (!_currentProcess) return;
    auto current = std::move(_currentProcess);
    _currentProcess.Reset();
    current->OnAborted().RemoveAll(this);
    current->Abort();
}

}  // namespace Quorlin::Game
