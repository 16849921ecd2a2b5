#pragma once

#include <optional>
#include <tuple>

#include "framework/process/Process.h"

namespace Quorlin::Core {

/// The completion callback that an asynchronous action is handed; calling it twice, or after
/// the process was killed, changes nothing.
using ProcessDone = Callback<void()>;

/// An action that is handed a completion callback, with none, one or two arguments before it.
/// It completes when the action calls the callback, which may be before the action returns.
template <class... T>
class ArgAsyncActionProcess : public Process {
    static_assert(sizeof...(T) <= 2, "up to two arguments");

public:
    using AsyncAction = Callback<void(T..., ProcessDone)>;

    explicit ArgAsyncActionProcess(AsyncAction asyncAction, T... args)
        : _asyncAction(std::move(asyncAction)), _asyncActionArgs(std::in_place, std::move(args)...) {}

protected:
    void PerformExecute() override {
        // Held here: the action may complete the process, whose cleanup drops both. Once they
        // are dropped (a finished process run again) nothing is left to call back.
        if (!_asyncActionArgs) return;
        auto action = _asyncAction;
        auto args = *_asyncActionArgs;
        std::apply([&](auto&... a) { action(a..., CompletionCallback()); }, args);
    }
    void PerformCleanup() override {
        _asyncAction.Reset();
        _asyncActionArgs.reset();
    }

private:
    AsyncAction _asyncAction;
    std::optional<std::tuple<T...>> _asyncActionArgs;
};

/// The form without arguments.
using AsyncActionProcess = ArgAsyncActionProcess<>;

}  // namespace Quorlin::Core
