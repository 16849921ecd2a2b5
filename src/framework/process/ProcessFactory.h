/*
 * Wraps callables, coroutine methods, asynchronous operations and tween sequences in process
 * objects held by shared pointers. The methods pass what they are given to the constructor of the
 * matching process class and leave the work to the process's own Execute. The class keeps no
 * state, so calls do not depend on one another. ProcessContainer builds its children through these
 * methods and stores the returned process in its list.
 */
#pragma once

#include <type_traits>

#include "base/Ref.h"
#include "framework/process/ActionProcess.h"
#include "framework/process/ArgActionProcess.h"
#include "framework/process/AsyncActionProcess.h"
#include "framework/process/AsyncOperationProcess.h"
#include "framework/process/CoroutineProcess.h"
#include "framework/process/LazyProcess.h"
#include "framework/process/SequenceProcess.h"

namespace Quorlin::Core {

/// Builds leaf processes from the ordinary shapes of work; each comes back in Standby.
class ProcessFactory {
public:
    // Keeps the argument out of template deduction, so that T comes from the callback alone. With
    // a Callback<void(float)> and the argument 1, deducing from both would give float and int and
    // fail to compile; here T is float and 1 converts to it.
    template <class T>
    using Arg = std::type_identity_t<T>;

    static Shared<EmptyProcess> CreateEmpty() { return MakeShared<EmptyProcess>(); }
    static Shared<LazyProcess> CreateLazy(LazyProcess::CreationMethod innerProcessCreationMethod) {
        return MakeShared<LazyProcess>(std::move(innerProcessCreationMethod));
    }

    static Shared<ActionProcess> FromSyncAction(Callback<void()> action) {
        return MakeShared<ActionProcess>(std::move(action));
    }
    // A value argument is taken when the process is made, not when it runs, so the caller may
    // change its own variable afterwards.
    template <class T>
    static Shared<ArgActionProcess<T>> FromSyncAction(Callback<void(T)> action, Arg<T> actionArg) {
        return MakeShared<ArgActionProcess<T>>(std::move(action), std::move(actionArg));
    }
    template <class T1, class T2>
    static Shared<ArgActionProcess<T1, T2>> FromSyncAction(Callback<void(T1, T2)> action, Arg<T1> actionArg1,
                                                           Arg<T2> actionArg2) {
        return MakeShared<ArgActionProcess<T1, T2>>(std::move(action), std::move(actionArg1), std::move(actionArg2));
    }

    static Shared<AsyncActionProcess> FromAsyncAction(Callback<void(ProcessDone)> asyncAction) {
        return MakeShared<AsyncActionProcess>(std::move(asyncAction));
    }
    // The ProcessDone stays the callback's last parameter and is not supplied here; the bound
    // argument fills the place before it.
    template <class T>
    static Shared<ArgAsyncActionProcess<T>> FromAsyncAction(Callback<void(T, ProcessDone)> asyncAction,
                                                            Arg<T> asyncActionArg) {
        return MakeShared<ArgAsyncActionProcess<T>>(std::move(asyncAction), std::move(asyncActionArg));
    }
    template <class T1, class T2>
    static Shared<ArgAsyncActionProcess<T1, T2>> FromAsyncAction(Callback<void(T1, T2, ProcessDone)> asyncAction,
                                                                 Arg<T1> asyncActionArg1, Arg<T2> asyncActionArg2) {
        return MakeShared<ArgAsyncActionProcess<T1, T2>>(std::move(asyncAction), std::move(asyncActionArg1),
                                                         std::move(asyncActionArg2));
    }

    static Shared<CoroutineProcess> FromCoroutine(CoroutineProcess::CoroutineMethod coroutineMethod) {
        return MakeShared<CoroutineProcess>(std::move(coroutineMethod));
    }
    static Shared<AsyncOperationProcess> FromAsyncOperation(
        AsyncOperationProcess::CreationMethod asyncOperationCreationMethod) {
        return MakeShared<AsyncOperationProcess>(std::move(asyncOperationCreationMethod));
    }
    // Has an effect at once: the SequenceProcess constructor copies the sequence and pauses it
    // unless it is complete.
    static Shared<SequenceProcess> FromSequence(const Stage::Sequence& sequence) {
        return MakeShared<SequenceProcess>(sequence);
    }
};

}  // namespace Quorlin::Core
