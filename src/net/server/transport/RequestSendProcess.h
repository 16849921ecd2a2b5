/*
 * Carries a request from Execute to one typed result. StartAttempt hands the work to RequestCall,
 * whose outcome returns to OnAttemptDone. There the text is parsed into the envelope, and
 * RequestAnswerRules decides between another attempt, an error result and a success. Both kinds of
 * result are recorded with RequestController and then leave through the base's OnExecuteDone.
 * PerformAbort and PerformClear stop the call, and PerformClear also releases it together with the
 * callbacks.
 */
#pragma once

#include <memory>
#include <string>

#include "base/fields/Json.h"
#include "base/text/Format.h"
#include "framework/process/old/ResAsyncProcessOld.h"
#include "net/server/transport/IRequestProcess.h"
#include "net/server/transport/Request.h"
#include "net/server/transport/RequestCall.h"
#include "net/server/transport/RequestResult.h"

namespace Quorlin::Game {

/// What the transport does with an answer envelope once it is read, apart from its answer type.
struct RequestAnswerRules {
    // Redirect leads to another attempt; the other two end the request.
    enum class Verdict { Redirect, ServerError, Success };
    static Verdict Judge(const Response::ErrorData& error, const Response::RedirectData& redirect);
    /// The server's error as a RequestError (code as decimal text, stack lines each with "\n").
    static RequestError ServerError(const Response::ErrorData& error);
    /// Code 4 sets the fatal flag (with its log line and event); code 6 runs `onServerError`.
    static void ApplyServerError(const Response::ErrorData& error, const Core::Callback<void()>& onServerError);
    static RequestError ParseError(const std::string& info, const std::string& text, const std::string& reason);
    static RequestError TooManyRedirects(const std::string& info);
    /// Records RequestController::LastSendRequestInfo for a finished request.
    static void RecordLastSend(const SystemData& system, const std::string& method, float duration);
};

/// Performs one request: attempts (a redirect starts another on the same process), then one
/// typed result. Handlers attached with Handle run in order, the controller's first; untyped
/// ones after them. An aborted process never calls back. The process owns itself while it runs.
template <class T>
class RequestSendProcess : public Core::ResAsyncProcessOld<RequestResult<T>>, public IRequestProcess {
    using Base = Core::ResAsyncProcessOld<RequestResult<T>>;

public:
    static constexpr const char* TYPE = "RequestSendProcess";

    RequestSendProcess(Core::Shared<Request<T>> request, Core::Shared<RequestUrlBuilder> urlBuilder,
                       std::shared_ptr<IRequestLogger> logger, bool enableTimeoutAction)
        : _request(request), _enableTimeoutAction(enableTimeoutAction) {
        this->Type = TYPE;
        // The initializer list has already copied `request` into _request, so moving it here
        // leaves the process and the call sharing one object.
        _call = Core::MakeShared<RequestCall>(std::move(request), std::move(urlBuilder), std::move(logger),
                                              enableTimeoutAction);
    }

    // Runs before the error result is delivered. It may abort this process, and then no result
    // follows. It may also stay unset.
    Core::Callback<void()> OnServerError;

    bool EnableTimeoutAction() const { return _enableTimeoutAction; }
    float RequestDuration() const { return _duration; }
    const Request<T>& GetTypedRequest() const { return *_request; }

    // IRequestProcess
    int Id() const override { return Base::Id(); }
    std::string Info() const override { return Base::Info(); }
    void Execute() override { Base::Execute(); }
    void Abort() override { Base::Abort(); }
    bool IsDone() const override { return Base::IsDone(); }
    bool IsAborted() const override { return Base::IsDestroyed(); }
    using Base::Handle;
    // The using line above is needed because this override would otherwise hide the base's typed
    // Handle.
    void Handle(Core::Callback<void()> onDone) override { Base::Handle(std::move(onDone)); }
    Core::Event<Core::Shared<IRequestProcess>>& OnAborted() override { return _onAborted; }
    const BaseRequest& GetRequest() const override { return *_request; }

    std::string GetInfo() const override { return Core::Format("id: {0} method: {1}", Id(), _request->Method()); }

protected:
    void PerformExecute() override { StartAttempt(); }

    void PerformAbort() override {
        // Listeners get a shared pointer to this process, which also keeps it alive until the
        // raise is over. The cast leads from the base's pointer to the class that implements
        // IRequestProcess.
        auto self =
            Core::Shared<IRequestProcess>(std::static_pointer_cast<RequestSendProcess>(this->weak_from_this().lock()));
        if (_call) {
            _call->Stop();
            _call->LogAborted(*this);
        }
        // RequestProcessor frees its slot in this event, so the next request may start before
        // Raise returns; the stop and the log line therefore come first.
        _onAborted.Raise(self);
    }

    // Drops the call, the listeners and the callback, and with them the references they hold.
    // After this _call is null, which is why the abort and clear hooks test it.
    void PerformClear() override {
        Base::PerformClear();
        if (_call) _call->Stop();
        _call.Reset();
        _onAborted.Clear();
        OnServerError.Reset();
    }

private:
    void StartAttempt() {
        // Uses _call unchecked, so an attempt must not start once PerformClear has run.
        _call->Start(*this, Core::Callback<void(RequestCall::Outcome)>(this, &RequestSendProcess::OnAttemptDone));
    }

    void OnAttemptDone(RequestCall::Outcome outcome) {
        // Read before the outcome is examined, because the error path and the success path both
        // record it.
        _duration = _call->RequestDuration();
        if (outcome.error) return FinishWithError(std::move(*outcome.error));
        Response::ResponseData<T> envelope;
        std::string reason;
        // On failure `reason` receives the parser's explanation, which goes into the error
        // together with the source text.
        if (!Core::Json::FromJson(outcome.text, envelope, &reason))
            return FinishWithError(RequestAnswerRules::ParseError(Info(), outcome.text, reason));
        switch (RequestAnswerRules::Judge(envelope.error, envelope.redirect)) {
            case RequestAnswerRules::Verdict::Redirect:
                // Counts first and compares afterwards, so exactly MAX_REDIRECTS redirects are
                // followed. With a limit of 3, the third still starts an attempt and the fourth
                // ends in an error.
                if (++_redirects > RequestSettings::MAX_REDIRECTS)
                    return FinishWithError(RequestAnswerRules::TooManyRedirects(Info()));
                // The new process id and host are handed over before the attempt that should use
                // them; a missing one is passed as "".
                _call->HandleRedirect(envelope.redirect.pid.value_or(""), envelope.redirect.host.value_or(""));
                return StartAttempt();
            case RequestAnswerRules::Verdict::ServerError: {
                // The handler may abort this process and release its last reference; `keep` makes
                // the IsDestroyed test below read a live object.
                auto keep = this->weak_from_this().lock();
                RequestAnswerRules::ApplyServerError(envelope.error, OnServerError);
                if (this->IsDestroyed()) return;  // the handler gave the request up
                return FinishWithError(RequestAnswerRules::ServerError(envelope.error));
            }
            case RequestAnswerRules::Verdict::Success:
                // Must come before the next line, which moves the envelope and its system record
                // into the result.
                RequestAnswerRules::RecordLastSend(envelope.system, _request->Method(), _duration);
                return this->OnExecuteDone(RequestResult<T>::FromResponse(std::move(envelope)));
        }
    }

    void FinishWithError(RequestError error) {
        // Logged while `error` still has its content; the last line moves it into the result.
        _call->LogError(*this, error);
        RequestAnswerRules::RecordLastSend({}, _request->Method(), _duration);
        this->OnExecuteDone(RequestResult<T>::FromError(std::move(error)));
    }

    Core::Shared<Request<T>> _request;
    Core::Shared<RequestCall> _call;
    Core::Event<Core::Shared<IRequestProcess>> _onAborted;
    bool _enableTimeoutAction;
    // Taken from the call each time an attempt ends; 0 until the first one has.
    float _duration = 0;
    // Counts over the whole life of the process and is not reset between attempts.
    int _redirects = 0;
};

}  // namespace Quorlin::Game
