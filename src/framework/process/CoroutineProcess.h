#pragma once

#include <optional>

#include "base/Routine.h"
#include "framework/process/Process.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// Runs a frame-stepped routine on the frame hub; completes in the step after the routine has
/// ended. The routine is made (and its first step run) inside Execute.
class CoroutineProcess : public Process {
public:
    using CoroutineMethod = Callback<Routine()>;

    explicit CoroutineProcess(CoroutineMethod coroutineMethod) : _coroutineMethod(std::move(coroutineMethod)) {}

protected:
    void PerformExecute() override;
    void PerformProgressionAbort() override;
    void PerformCleanup() override;

private:
    Routine WrapperCoroutine();

    CoroutineMethod _coroutineMethod;
    std::optional<Stage::RoutineHandle> _startedCoroutine;
};

}  // namespace Quorlin::Core
