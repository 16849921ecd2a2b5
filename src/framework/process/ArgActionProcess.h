#pragma once

#include <optional>
#include <tuple>

#include "framework/process/Process.h"

namespace Quorlin::Core {

/// An action with one or two arguments, captured at construction and passed when it runs;
/// completes inside Execute.
template <class... T>
class ArgActionProcess : public Process {
    static_assert(sizeof...(T) == 1 || sizeof...(T) == 2, "one or two arguments");

public:
    ArgActionProcess(Callback<void(T...)> action, T... args)
        : _action(std::move(action)), _actionArgs(std::in_place, std::move(args)...) {}

protected:
    void PerformExecute() override {
        // Copied: the action may kill the process, whose cleanup drops both. Once they are
        // dropped (a finished process run again) there is nothing left to call.
        if (_actionArgs) {
            auto action = _action;
            auto args = *_actionArgs;
            std::apply([&action](auto&... a) { action(a...); }, args);
        }
        SetComplete();
    }
    void PerformCleanup() override {
        _action.Reset();
        _actionArgs.reset();
    }

private:
    Callback<void(T...)> _action;
    std::optional<std::tuple<T...>> _actionArgs;
};

}  // namespace Quorlin::Core
