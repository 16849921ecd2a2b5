#pragma once

#include "base/Ref.h"
#include "framework/process/Process.h"

namespace Quorlin::Core {

/// Builds its inner process only when it runs, then runs it and completes with it.
class LazyProcess : public Process {
public:
    using CreationMethod = Callback<Shared<Process>()>;

    explicit LazyProcess(CreationMethod innerProcessCreationMethod)
        : _innerProcessCreationMethod(std::move(innerProcessCreationMethod)) {}

protected:
    void PerformExecute() override;
    void PerformProgressionAbort() override;
    void PerformCleanup() override;
    float PerformGetInProgressRatio() override;
    void EnumerateDebugInfoExtraTextLines(const LineSink& sink) override;

private:
    CreationMethod _innerProcessCreationMethod;
    Shared<Process> _innerProcess;
};

}  // namespace Quorlin::Core
