#pragma once

#include <deque>
#include <memory>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class IRequestLogger;
class IRequestProcess;

/// The requests waiting for the one in flight, head first. An aborted request leaves it.
class RequestQueue : public Core::Object {
public:
    explicit RequestQueue(std::shared_ptr<IRequestLogger> logger) : _logger(std::move(logger)) {}

    void Append(Core::Shared<IRequestProcess> process);
    void Insert(Core::Shared<IRequestProcess> process);
    /// Takes the head out; empty when nothing waits.
    Core::Shared<IRequestProcess> TakeHead();
    /// Aborts every waiting request (their callbacks never run) and empties the queue.
    void AbortAll();
    std::size_t Count() const { return _requestQueue.size(); }

private:
    void Watch(const Core::Shared<IRequestProcess>& process);
    void OnAborted(Core::Shared<IRequestProcess> process);

    std::deque<Core::Shared<IRequestProcess>> _requestQueue;
    std::shared_ptr<IRequestLogger> _logger;
};

}  // namespace Quorlin::Game
