#include "framework/process/CoroutineProcess.h"

#include "framework/Juggler.h"

namespace Quorlin::Core {

void CoroutineProcess::PerformExecute() { _startedCoroutine = Juggler::StartCoroutine(WrapperCoroutine()); }

Routine CoroutineProcess::WrapperCoroutine() {
    // The process owns itself while it runs, and a kill stops this routine first.
    // A copy in this frame keeps a lambda's captures alive for the routine made from it.
    auto method = _coroutineMethod;
    if (Routine inner = method()) co_await std::move(inner);
    SetComplete();
}

void CoroutineProcess::PerformProgressionAbort() {
    if (_startedCoroutine) Juggler::StopCoroutine(*_startedCoroutine);
}

void CoroutineProcess::PerformCleanup() {
    _coroutineMethod.Reset();
    _startedCoroutine.reset();
}

}  // namespace Quorlin::Core
