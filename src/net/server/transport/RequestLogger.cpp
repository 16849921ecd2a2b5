/*
 * Writes one numbered line per request event and picks the logger that suits the build. The
 * counter is static, so numbers run on across all logger instances in the process.
 */
#include "net/server/transport/RequestLogger.h"

#include "framework/Debug.h"
#include "net/server/transport/IRequestProcess.h"
#include "net/server/transport/RequestError.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

void RequestLogger::LogRequestAdded(const IRequestProcess& process) {
    // The counter is raised before the line is written, so the first event is number 1. After a
    // reset, LogRequestAdded and then LogRequestUrl give 1 and 2 here, while ReleaseRequestLogger
    // skips the first and numbers the address 1.
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) {1} added", _requestCounter, process.Info());
}

void RequestLogger::LogRequestQueued(const IRequestProcess& process) {
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) {1} queued", _requestCounter, process.Info());
}

void RequestLogger::LogRequestUnqueued(const IRequestProcess& process) {
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) {1} unqueued", _requestCounter, process.Info());
}

void RequestLogger::LogRequestSended(const IRequestProcess& process) {
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) {1} sended", _requestCounter, process.Info());
}

// The one event logged without a process, so its line shows no request info.
void RequestLogger::LogRedirectReceived(const std::string& newPid, const std::string& newHost) {
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) redirect received: pid={1} host={2}", _requestCounter, newPid, newHost);
}

void RequestLogger::LogRequestError(const IRequestProcess& process, const RequestError& error) {
    ++_requestCounter;
    // Errors go straight to the error log instead of the QZ_LOG_FORMAT macro the other events use.
    Core::Debug::LogErrorFormat("Request ({0}) {1} received error: {2}", _requestCounter, process.Info(),
                                error.ToString());
}

void RequestLogger::LogRequestAborted(const IRequestProcess& process) {
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) {1} aborted", _requestCounter, process.Info());
}

void RequestLogger::LogRequestUrl(const IRequestProcess& process, const std::string& url) {
    ++_requestCounter;
    QZ_LOG_FORMAT("Request ({0}) {1} url: {2}", _requestCounter, process.Info(), url);
}

std::shared_ptr<IRequestLogger> RequestLoggerFactory::Create() {
    if (Stage::Time::IsDevelopmentBuild()) return std::make_shared<DebugRequestLogger>();
    return std::make_shared<ReleaseRequestLogger>();
}

}  // namespace Quorlin::Game
