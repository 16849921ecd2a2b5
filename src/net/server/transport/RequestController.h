#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "net/server/transport/Request.h"
#include "net/server/transport/RequestSendProcess.h"
#include "net/server/transport/SystemData.h"

namespace Quorlin::Game {

class AuthData;
class IRequestLogger;
class RequestProcessor;
class RequestQueue;
class RequestUrlBuilder;

/// What the last finished request left for error reports.
struct SendRequestInfo {
    std::string web;
    std::uint32_t pid = 0;
    std::string method;
    float duration = 0;
    float generation = 0;
};

/// The client of the game server: signs and sends requests one at a time, the others waiting in
/// a queue; recognises redirects, the fatal error and the session error. Abstract: the game's
/// session derives from it and gates what goes out. Create with MakeShared, then Init.
class RequestController : public Core::Object {
public:
    RequestController(std::string projectName, std::string serverKey, std::string playerId, std::string platformName,
                      std::string initialServerHost);
    ~RequestController() override;

    static Core::Ref<RequestController> Instance();

    /// PerformInit, then marks the controller initialised and calls `onDone` when given.
    void Init(Core::Callback<void()> onDone = {});

    template <class T>
    Core::Shared<RequestSendProcess<T>> Send(Core::Shared<Request<T>> request, Core::Callback<void()> onServerError,
                                             bool enableTimeoutAction, bool isHighPriority);

    /// Clears Instance, aborts the request in flight and every waiting one (their callbacks never
    /// run), and drops every continuation the controller still owns.
    virtual void Dispose();

    /// The address of a path on the static content host.
    std::string GetFullStaticUrl(const std::string& partialUrl = {});

    Core::Event<SystemData> OnSystemGet;

    static Core::Event<int>& OnGetFatalError();
    static bool IsExistsFatalError() { return _isExistsFatalError; }
    static void DispatchFatalError(int code);
    /// Sets the process-wide fatal flag (a server error 4).
    static void SetFatalError(int code);
    static const SendRequestInfo& LastSendRequestInfo() { return _lastSendRequestInfo; }
    static void SetLastSendRequestInfo(SendRequestInfo info) { _lastSendRequestInfo = std::move(info); }
    /// Back to a fresh process: no fatal flag, no last request (tests).
    static void ResetProcessState();

    AuthData& GetAuthData() const { return *_authData; }
    const Core::Shared<AuthData>& AuthDataPtr() const { return _authData; }
    const std::shared_ptr<IRequestLogger>& Logger() const { return _logger; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsDisposed() const { return _isDisposed; }
    /// Requests waiting behind the one in flight.
    std::size_t QueuedCount() const;
    bool HasRequestInProcess() const;

    /// The setting that holds the default static content host ("https://host:port").
    static constexpr const char* StaticHostKey = "staticHost";

protected:
    virtual void PerformInit(Core::Callback<void()> onDone) { onDone(); }
    /// The gate between Send and the queue; `onDone` lets the request go.
    virtual void PerformSend(const Core::Shared<BaseRequest>& /*request*/, Core::Callback<void()> onDone) { onDone(); }
    void SetUrlBuilder(Core::Shared<RequestUrlBuilder> builder) { _urlBuilder = std::move(builder); }

    bool _isInitRequestDone = false;

private:
    void Enqueue(const Core::Shared<IRequestProcess>& process, bool isHighPriority);
    void SendNextRequest();
    static void WarnAbortedByFatalError(const std::string& method);

    static inline bool _isExistsFatalError = false;
    static inline SendRequestInfo _lastSendRequestInfo;

    std::shared_ptr<IRequestLogger> _logger;
    Core::Shared<AuthData> _authData;
    Core::Shared<RequestUrlBuilder> _urlBuilder;
    Core::Shared<RequestQueue> _queue;
    Core::Shared<RequestProcessor> _requestProcessor;
    bool _isInitialized = false;
    bool _isDisposed = false;
    bool _subscribed = false;
};

template <class T>
Core::Shared<RequestSendProcess<T>> RequestController::Send(Core::Shared<Request<T>> request,
                                                            Core::Callback<void()> onServerError,
                                                            bool enableTimeoutAction, bool isHighPriority) {
    auto process = Core::MakeShared<RequestSendProcess<T>>(request, _urlBuilder, _logger, enableTimeoutAction);
    process->OnServerError = std::move(onServerError);
    process->Handle(Core::Callback<void(RequestResult<T>)>(
        this, [this](RequestResult<T> result) { OnSystemGet.Raise(result.system); }));
    if (_isDisposed || (_isExistsFatalError && !request->CanSendOnFatalError())) {
        if (!_isDisposed) WarnAbortedByFatalError(request->Method());
        process->Abort();
        return process;
    }
    Core::Shared<IRequestProcess> queued(process);
    PerformSend(request,
                Core::Callback<void()>(this, [this, queued, isHighPriority] { Enqueue(queued, isHighPriority); }));
    return process;
}

template <class T>
Core::Shared<RequestSendProcess<T>> Request<T>::PerformSend(Core::Callback<void()> onServerError,
                                                            bool enableTimeoutAction, bool isHighPriority) {
    auto controller = RequestController::Instance();
    if (!controller) return {};
    auto self = Core::Shared<Request<T>>(std::static_pointer_cast<Request<T>>(weak_from_this().lock()));
    return controller->Send(std::move(self), std::move(onServerError), enableTimeoutAction, isHighPriority);
}

}  // namespace Quorlin::Game
