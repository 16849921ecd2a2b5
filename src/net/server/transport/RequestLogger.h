#pragma once

#include <memory>

#include "net/server/transport/IRequestLogger.h"

namespace Quorlin::Game {

/// Counts every event in one process-wide counter and writes failed requests to the error log
/// (which turns each into an error report).
class RequestLogger : public IRequestLogger {
public:
    std::int32_t GetRequestNumber() const override { return _requestCounter; }
    void LogRequestAdded(const IRequestProcess& process) override;
    void LogRequestQueued(const IRequestProcess& process) override;
    void LogRequestUnqueued(const IRequestProcess& process) override;
    void LogRequestSended(const IRequestProcess& process) override;
    void LogRedirectReceived(const std::string& newPid, const std::string& newHost) override;
    void LogRequestError(const IRequestProcess& process, const RequestError& error) override;
    void LogRequestAborted(const IRequestProcess& process) override;
    void LogRequestUrl(const IRequestProcess& process, const std::string& url) override;

    /// Back to 0 (tests).
    static void ResetCounter() { _requestCounter = 0; }

protected:
    static inline std::int32_t _requestCounter = 0;
};

using DebugRequestLogger = RequestLogger;

/// Release builds leave out the queue bookkeeping; addresses, redirects, errors and aborts
/// are still counted.
class ReleaseRequestLogger : public RequestLogger {
public:
    void LogRequestAdded(const IRequestProcess&) override {}
    void LogRequestQueued(const IRequestProcess&) override {}
    void LogRequestUnqueued(const IRequestProcess&) override {}
    void LogRequestSended(const IRequestProcess&) override {}
};

struct RequestLoggerFactory {
    /// The debug logger in development builds, the release logger otherwise.
    static std::shared_ptr<IRequestLogger> Create();
};

}  // namespace Quorlin::Game
