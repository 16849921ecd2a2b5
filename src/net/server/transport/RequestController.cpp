/*
 * Owns the parts that sign, queue and send requests, and decides when each request goes out. A
 * request that has passed the PerformSend gate reaches Enqueue, which sends it at once if the
 * processor is idle and queues it otherwise. Each time the processor reports itself free,
 * SendNextRequest takes the next one from the queue. Init must run before that chain works, since
 * it adds the handler and sets Instance. Dispose breaks the chain for good, while the fatal flag
 * and the last request's info are static and outlive the controller.
 */
#include "net/server/transport/RequestController.h"

#include "framework/Debug.h"
#include "framework/config/GameConfig.h"
#include "net/server/transport/AuthData.h"
#include "net/server/transport/RequestLogger.h"
#include "net/server/transport/RequestProcessor.h"
#include "net/server/transport/RequestQueue.h"
#include "net/server/transport/RequestUrlBuilder.h"

namespace Quorlin::Game {
namespace {

Core::Ref<RequestController>& CurrentRequestController() {
    static Core::Ref<RequestController> instance;
    return instance;
}

}  // namespace

// Members are initialised in the order the class declares them: _logger and _authData must stay
// declared ahead of the members built from them.
RequestController::RequestController(std::string projectName, std::string serverKey, std::string playerId,
                                     std::string platformName, std::string initialServerHost)
    : _logger(RequestLoggerFactory::Create()),
      _authData(Core::MakeShared<AuthData>(std::move(projectName), std::move(serverKey), std::move(playerId),
                                           std::move(platformName), std::move(initialServerHost))),
      _urlBuilder(Core::MakeShared<RequestUrlBuilder>(_authData, _logger)),
      _queue(Core::MakeShared<RequestQueue>(_logger)),
      _requestProcessor(Core::MakeShared<RequestProcessor>(_logger)) {}

RequestController::~RequestController() = default;

Core::Ref<RequestController> RequestController::Instance() { return CurrentRequestController(); }

// Two-phase: `this` can only be watched once the constructor is over.
void RequestController::Init(Core::Callback<void()> onDone) {
    CurrentRequestController() = Core::Ref<RequestController>(this);
    // A repeated Init must not add the handler twice, or one free signal would call
    // SendNextRequest two times.
    if (!_subscribed) {
        _requestProcessor->OnProcessorFree.Add(this, &RequestController::SendNextRequest);
        _subscribed = true;
    }
    PerformInit(Core::Callback<void()>(this, [this, onDone] {
        _isInitialized = true;
        onDone();
    }));
}

void RequestController::Enqueue(const Core::Shared<IRequestProcess>& process, bool isHighPriority) {
    // The gate may let a request go late, when its process has been aborted or the controller
    // disposed.
    if (_isDisposed || process->IsAborted()) return;
    _logger->LogRequestAdded(*process);
    if (!_requestProcessor->HasRequestInProcess())
        _requestProcessor->SendRequest(process);
    else if (isHighPriority && !_isInitialized)
        _queue->Insert(process);
    else
        _queue->Append(process);
}

void RequestController::SendNextRequest() {
    if (_isDisposed || _requestProcessor->HasRequestInProcess()) return;
    if (auto next = _queue->TakeHead()) _requestProcessor->SendRequest(std::move(next));
}

void RequestController::Dispose() {
    if (_isDisposed) return;
    // Set before anything is aborted, so a nested Dispose or SendNextRequest returns at once.
    _isDisposed = true;
    // Clearing Instance or aborting requests may drop the last outside reference, so keep holds
    // the object to the end of the method.
    auto keep = weak_from_this().lock();
    if (CurrentRequestController().Raw() == this) CurrentRequestController() = {};
    _requestProcessor->OnProcessorFree.RemoveAll(this);
    _queue->AbortAll();
    _requestProcessor->AbortCurrent();
    OnSystemGet.Clear();
    // Continuations this controller still owns (requests held at the gate) are skipped from now on.
    MarkGone();
}

std::string RequestController::GetFullStaticUrl(const std::string& partialUrl) {
    auto& staticUrl = _authData->staticUrl;
    if (staticUrl.empty()) staticUrl = Core::GameConfig::Instance().GetString(StaticHostKey) + "/" + _authData->project;
    if (staticUrl.rfind("https", 0) == 0) return staticUrl + "/" + partialUrl;
    return "https://" + staticUrl + "/" + partialUrl;
}

Core::Event<int>& RequestController::OnGetFatalError() {
    static Core::Event<int> event;
    return event;
}

void RequestController::DispatchFatalError(int code) { OnGetFatalError().Raise(code); }

void RequestController::SetFatalError(int code) {
    // The flag goes up before the event, so handlers already see the fatal state.
    _isExistsFatalError = true;
    DispatchFatalError(code);
}

void RequestController::ResetProcessState() {
    _isExistsFatalError = false;
    _lastSendRequestInfo = {};
}

void RequestController::WarnAbortedByFatalError(const std::string& method) {
    QZ_LOG_WARNING_FORMAT("Request={0} aborted by fatal error with code {1}", method,
                          RequestErrorCode::REQUIRED_PARAM_ERROR_CODE);
    (void)method;
}

std::size_t RequestController::QueuedCount() const { return _queue->Count(); }

bool RequestController::HasRequestInProcess() const { return _requestProcessor->HasRequestInProcess(); }

}  // namespace Quorlin::Game
