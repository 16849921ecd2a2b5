#pragma once

#include "base/Ref.h"
#include "framework/process/AsyncOperation.h"
#include "framework/process/Process.h"

namespace Quorlin::Core {

/// Waits for an engine asynchronous operation, which it creates when it runs. A kill does not
/// stop the operation; its completion just no longer reaches the process.
class AsyncOperationProcess : public Process {
public:
    using CreationMethod = Callback<Shared<AsyncOperation>()>;

    explicit AsyncOperationProcess(CreationMethod asyncOperationCreationMethod)
        : _asyncOperationCreationMethod(std::move(asyncOperationCreationMethod)) {}

    /// The started operation; kept after the process ends.
    const Shared<AsyncOperation>& GetAsyncOperation() const { return _asyncOperation; }

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    float PerformGetInProgressRatio() override;

private:
    void OnAsyncOperationCompleted(AsyncOperation& operation);

    CreationMethod _asyncOperationCreationMethod;
    Shared<AsyncOperation> _asyncOperation;
};

}  // namespace Quorlin::Core
