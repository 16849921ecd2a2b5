/*
 * Declares the events of a request's life that the transport reports, from being added to being
 * sent, redirected, failed or aborted. Processes and errors are passed by reference, so forward
 * declarations are enough here.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Game {

class IRequestProcess;
struct RequestError;

/// What the transport tells about each request's way through it.
class IRequestLogger {
public:
    // Virtual, so that a logger can be deleted through this interface.
    virtual ~IRequestLogger() = default;
    virtual std::int32_t GetRequestNumber() const = 0;
    virtual void LogRequestAdded(const IRequestProcess& process) = 0;
    virtual void LogRequestQueued(const IRequestProcess& process) = 0;
    virtual void LogRequestUnqueued(const IRequestProcess& process) = 0;
    virtual void LogRequestSended(const IRequestProcess& process) = 0;
    virtual void LogRedirectReceived(const std::string& newPid, const std::string& newHost) = 0;
    virtual void LogRequestError(const IRequestProcess& process, const RequestError& error) = 0;
    virtual void LogRequestAborted(const IRequestProcess& process) = 0;
    virtual void LogRequestUrl(const IRequestProcess& process, const std::string& url) = 0;
};

}  // namespace Quorlin::Game
