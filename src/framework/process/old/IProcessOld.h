#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Event.h"

namespace Quorlin::Core {

/// A process of the server request layer: an id, a growing progress, completion handlers that
/// may be attached before or after completion, and an abort that ends it for good.
class IProcessOld {
public:
    virtual ~IProcessOld() = default;
    /// Raised with the new progress whenever it grows.
    virtual Event<float>& OnProgress() = 0;
    virtual int Id() const = 0;
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsInProgress() const = 0;
    virtual std::string Info() const = 0;
    virtual const std::string& DebugName() const = 0;
    virtual void SetDebugName(std::string debugName) = 0;
    virtual void Execute() = 0;
    virtual void Abort() = 0;
    virtual void Handle(Callback<void()> onDone) = 0;
};

}  // namespace Quorlin::Core
