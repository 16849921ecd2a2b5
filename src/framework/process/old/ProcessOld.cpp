/*
 * Takes a request process from Execute to completion or abort. Execute stores a self reference and
 * calls PerformExecute, which hands the call target a callback to OnExecuteDone. That marks the
 * process done, runs the handlers and then calls Clear, which must come last because it empties
 * the handler list and gives up the self reference.
 */
#include <stdexcept>

#include "base/text/Format.h"
#include "framework/process/old/AbstractProcessOld.h"
#include "framework/process/old/SimpleAsyncProcessOld.h"

namespace Quorlin::Core {
namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

int AbstractProcessOld::_idCounter = 0;

AbstractProcessOld::AbstractProcessOld() : _id(++_idCounter) {}

void AbstractProcessOld::Execute() {
    // Tested before the destroyed flag: a process aborted after completion returns quietly here,
    // while one aborted earlier throws.
    if (_isInProgress || _isDone) return;
    if (_isDestroyed) throw std::logic_error(Type + " -> Execute: Process has been destroyed!");
    _self = weak_from_this().lock();
    _isInProgress = true;
    try {
        PerformExecute();
    } catch (...) {
        // Nothing will complete it now; whoever holds it decides its fate.
        _self.reset();
        throw;
    }
}

void AbstractProcessOld::Abort() {
    if (_isDestroyed) return;
    // Clear may drop the last owner, so this reference keeps the object alive for the flag written
    // after it.
    auto keep = weak_from_this().lock();
    PerformAbort();
    _isInProgress = false;
    Clear();
    _isDestroyed = true;
}

void AbstractProcessOld::SetProgress(float progress) {
    // Negated so that NaN is refused too. At 0.5, a value of 0.4 or 0.5 is ignored and 0.6 is
    // announced.
    if (!(progress > _progress)) return;
    _progress = progress;
    _onProgress.Raise(progress);
}

void AbstractProcessOld::Clear() {
    _onProgress.Clear();
    PerformClear();
    _self.reset();
}

std::string AbstractProcessOld::GetInfo() const {
    auto info = Format("Process id={0} type={1} isInProgress={2} isDone={3} isDestroyed={4}", _id, Type,
                       Flag(_isInProgress), Flag(_isDone), Flag(_isDestroyed));
    if (!_debugName.empty()) info += Format(" name={0}", _debugName);
    return info;
}

SimpleAsyncProcessOld::SimpleAsyncProcessOld(CallTarget callTarget) : _callTarget(std::move(callTarget)) {
    Type = TYPE;
}

void SimpleAsyncProcessOld::Handle(Callback<void()> onDone) {
    if (IsDone())
        onDone();
    else
        _onDone.push_back(std::move(onDone));
}

void SimpleAsyncProcessOld::ThrowNoCallTarget() const {
    throw std::logic_error(Type + " -> PerformExecute: Call target must be not null!");
}

void SimpleAsyncProcessOld::PerformExecute() {
    if (!_callTarget) ThrowNoCallTarget();
    // Calls a copy, since a target that completes at once gets to PerformClear, which resets
    // _callTarget during the call.
    auto target = _callTarget;
    target(Callback<void()>(this, &SimpleAsyncProcessOld::OnExecuteDone));
}

void SimpleAsyncProcessOld::PerformClear() {
    _callTarget.Reset();
    _onDone.clear();
}

void SimpleAsyncProcessOld::NotifyCompleteHandlers() {
    // Walks a copy, because a handler that aborts the process empties _onDone.
    auto handlers = _onDone;
    for (auto& handler : handlers) handler();
}

void SimpleAsyncProcessOld::MarkDone() {
    // The flags change before the progress event, so a progress handler that calls Handle already
    // finds the process done.
    SetIsInProgress(false);
    SetIsDone(true);
    SetProgress(1);
}

void SimpleAsyncProcessOld::OnExecuteDone() {
    auto keep = weak_from_this().lock();
    MarkDone();
    NotifyCompleteHandlers();
    Clear();
}

}  // namespace Quorlin::Core
