#pragma once

#include "framework/process/Process.h"

namespace Quorlin::Core {

/// A plain action as a process step; completes inside Execute.
class ActionProcess : public Process {
public:
    explicit ActionProcess(Callback<void()> action) : _action(std::move(action)) {}

protected:
    void PerformExecute() override {
        _action();
        SetComplete();
    }
    void PerformCleanup() override { _action.Reset(); }

private:
    Callback<void()> _action;
};

/// A process that does nothing and completes inside Execute.
class EmptyProcess : public Process {
protected:
    void PerformExecute() override { SetComplete(); }
    void PerformCleanup() override {}
};

}  // namespace Quorlin::Core
