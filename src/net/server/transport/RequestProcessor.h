#pragma once

#include <memory>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class IRequestLogger;
class IRequestProcess;

/// Holds the one request in flight; tells when it is free again.
class RequestProcessor : public Core::Object {
public:
    explicit RequestProcessor(std::shared_ptr<IRequestLogger> logger) : _logger(std::move(logger)) {}

    /// Throws "RequestProcessor -> SendRequest: another request in process!" while one is in flight.
    void SendRequest(Core::Shared<IRequestProcess> process);
    bool HasRequestInProcess() const { return static_cast<bool>(_currentProcess); }
    /// Aborts the request in flight, if any; its callbacks never run.
    void AbortCurrent();

    Core::Event<> OnProcessorFree;

private:
    void OnCurrentDone(const Core::Shared<IRequestProcess>& process);
    void OnAborted(Core::Shared<IRequestProcess> process);

    Core::Shared<IRequestProcess> _currentProcess;
    std::shared_ptr<IRequestLogger> _logger;
};

}  // namespace Quorlin::Game
