#pragma once

#include <memory>

#include "framework/process/Process.h"

namespace Quorlin::Stage {
class Sequence;
}

namespace Quorlin::Core {

/// Plays a tween sequence as a process step. The sequence is paused when wrapped, so that it
/// plays only once the process runs; a kill stops it without completing it.
class SequenceProcess : public Process {
public:
    explicit SequenceProcess(const Stage::Sequence& sequence);
    ~SequenceProcess() override;

protected:
    void PerformExecute() override;
    void PerformProgressionAbort() override;
    void PerformCleanup() override;

private:
    std::unique_ptr<Stage::Sequence> _sequence;
};

}  // namespace Quorlin::Core
