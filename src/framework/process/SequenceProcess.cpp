/*
 * Ties a tween sequence to a process: execution plays it, its completion callback completes the
 * process, an abort kills it and cleanup drops it.
 */
#include "framework/process/SequenceProcess.h"

#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Core {

SequenceProcess::SequenceProcess(const Stage::Sequence& sequence)
    : _sequence(std::make_unique<Stage::Sequence>(sequence)) {
    if (!_sequence->IsComplete()) _sequence->Pause();
}

// Defined here because the header only forward-declares Sequence, and unique_ptr needs the full
// type to delete it.
SequenceProcess::~SequenceProcess() = default;

void SequenceProcess::PerformExecute() {
    // Dropped by the cleanup of a finished process that is run again.
    if (!_sequence) ThrowNullRef("the sequence of a finished SequenceProcess");
    if (_sequence->IsComplete()) {
        SetComplete();
        return;
    }
    // The callback holds a Ref, so a sequence that outlives the process finds nothing to complete.
    Ref<SequenceProcess> self(this);
    _sequence->OnComplete([self] {
        if (auto process = self.Lock()) process->SetComplete();
    });
    _sequence->Play();
}

void SequenceProcess::PerformProgressionAbort() {
    if (_sequence) _sequence->Kill();
}

void SequenceProcess::PerformCleanup() { _sequence.reset(); }

}  // namespace Quorlin::Core
