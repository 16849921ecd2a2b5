#include "framework/process/CoroutineProcess.h"

#include "framework/Juggler.h"

namespace Quorlin::Core {

void CoroutineProcess::PerformExecute() { _startedCoroutine = Juggler::StartCoroutine(WrapperCoroutine()); }

Routine CoroutineProcess::WrapperCoroutine() {
    // The process owns itself while it runs, and a kill stops this routine first.
    if (Routine inner = _coroutineMethod()) co_await std::move(inner);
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
