#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace Quorlin::Core {

/// Background work of the engine as a process step sees it: a done flag, a progress from 0 to
/// 1 and a completed event whose handlers receive the operation.
class AsyncOperation : public Object {
public:
    bool IsDone() const { return _isDone; }
    float Progress() const { return _progress; }
    Event<AsyncOperation&> Completed;

protected:
    void SetProgress(float progress) { _progress = progress; }
    /// Marks the operation done and raises Completed once.
    void Finish() {
        if (_isDone) return;
        _isDone = true;
        _progress = 1;
        Completed.Raise(*this);
    }

private:
    bool _isDone = false;
    float _progress = 0;
};

}  // namespace Quorlin::Core
