#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class BaseRequest;

/// A request's send process as the queue and the processor see it, whatever its answer type.
class IRequestProcess {
public:
    virtual ~IRequestProcess() = default;
    virtual int Id() const = 0;
    virtual std::string Info() const = 0;
    virtual void Execute() = 0;
    virtual void Abort() = 0;
    virtual bool IsDone() const = 0;
    /// Aborted: it will never run or call back.
    virtual bool IsAborted() const = 0;
    /// Runs when the process is done, after every typed result handler.
    virtual void Handle(Core::Callback<void()> onDone) = 0;
    /// Raised with the process when it is aborted.
    virtual Core::Event<Core::Shared<IRequestProcess>>& OnAborted() = 0;
    virtual const BaseRequest& GetRequest() const = 0;
};

}  // namespace Quorlin::Game
