#pragma once

#include <vector>

#include "framework/process/old/AbstractProcessOld.h"

namespace Quorlin::Core {

/// An asynchronous call without a result: the call target is handed a completion callback.
class SimpleAsyncProcessOld : public AbstractProcessOld {
public:
    static constexpr const char* TYPE = "SimpleAsyncProcess";
    using CallTarget = Callback<void(Callback<void()>)>;

    SimpleAsyncProcessOld() = default;
    explicit SimpleAsyncProcessOld(CallTarget callTarget);

    /// Called at once when the process is done, otherwise on completion, in the order attached.
    void Handle(Callback<void()> onDone) override;

protected:
    void PerformExecute() override;
    void PerformAbort() override {}
    void PerformClear() override;
    virtual void NotifyCompleteHandlers();
    void OnExecuteDone();
    /// Marks the process done and raises the progress to 1.
    void MarkDone();
    [[noreturn]] void ThrowNoCallTarget() const;

private:
    CallTarget _callTarget;
    std::vector<Callback<void()>> _onDone;
};

}  // namespace Quorlin::Core
