/*
 * Carries out one attempt at a time for a request process. Start builds the address, sends the web
 * call and, if enabled, arms the backstop. The attempt then ends in OnWebDone, in OnBackstop, or
 * at once when no address could be built, and these paths meet in Finish, which hands the outcome
 * to the callback. Whichever of answer and backstop comes first clears _web, so the other finds it
 * empty and does nothing. Stop cancels both and drops the callback.
 */
#include "net/server/transport/RequestCall.h"

#include "base/text/Format.h"
#include "framework/log/Syslog.h"
#include "net/server/transport/IRequestLogger.h"
#include "net/server/transport/IRequestProcess.h"
#include "net/server/transport/Request.h"
#include "net/server/transport/RequestUrlBuilder.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {
namespace {

Core::Routine WaitThen(float seconds, Core::Callback<void()> action) {
    co_await Core::WaitRealSeconds{seconds};
    action();
}

RequestError ClientError(const char* code, const char* title, const char* format, const std::string& info,
                         const std::string& detail, bool isInternal) {
    return RequestError::FromData(isInternal, code, RequestErrorType::Client, title, Core::Format(format, info, detail),
                                  {});
}

}  // namespace

RequestCall::RequestCall(Core::Shared<BaseRequest> request, Core::Shared<RequestUrlBuilder> urlBuilder,
                         std::shared_ptr<IRequestLogger> logger, bool enableTimeoutAction)
    : _request(std::move(request)),
      _urlBuilder(std::move(urlBuilder)),
      _logger(std::move(logger)),
      _enableTimeoutAction(enableTimeoutAction) {}

RequestCall::~RequestCall() { Stop(); }

void RequestCall::Start(const IRequestProcess& process, Core::Callback<void(Outcome)> onDone) {
    // A second Start replaces the attempt in flight, whose callback is dropped without a report.
    Stop();
    _onDone = std::move(onDone);
    _processId = process.Id();
    _info = process.Info();
    std::string problem;
    const auto url = _urlBuilder->BuildURL(*_request, &problem);
    // Without an address nothing is sent, and the callback runs before Start returns.
    if (!url) {
        Finish({ClientError(RequestErrorCode::UnsafeAddress, RequestErrorTitle::UnsafeAddress,
                            RequestErrorMessage::UnsafeAddress, _info, problem, true),
                {}});
        return;
    }
    _logger->LogRequestUrl(process, *url);
    _sent = std::make_unique<Device::HttpRequest>(MakeWebRequest(*url));
    _timeSinceStartRequest = Stage::Time::RealNow();
    _web = Device::Http::Send(*_sent, Device::Http::Done(this, &RequestCall::OnWebDone));
    if (_enableTimeoutAction && _web)
        _backstop = Core::Juggler::StartCoroutine(
            WaitThen(RequestSettings::BACKSTOP_TIMEOUT, Core::Callback<void()>(this, &RequestCall::OnBackstop)));
    Core::Syslog::LogRequest(_processId, _sent.get(), _request->WwwArgs());
}

Device::HttpRequest RequestCall::MakeWebRequest(const std::string& url) const {
    const auto& form = _request->WwwFormData();
    // One form part is enough to make the call a POST.
    auto web = form.empty() ? Device::HttpRequest::Get(url) : Device::HttpRequest::Post(url);
    for (const auto& part : form) {
        if (part.fileName.empty())
            web.Field(part.name, part.contents);
        else
            web.Part(part.name, part.contents, part.fileName, part.mimeType);
    }
    web.Timeout(static_cast<float>(RequestSettings::REQUEST_TIMEOUT));
    return web;
}

void RequestCall::LogAborted(const IRequestProcess& process) const { _logger->LogRequestAborted(process); }

void RequestCall::LogError(const IRequestProcess& process, const RequestError& error) const {
    _logger->LogRequestError(process, error);
}

void RequestCall::HandleRedirect(const std::string& newPid, const std::string& newHost) const {
    _urlBuilder->HandleRedirect(newPid, newHost);
}

void RequestCall::Stop() {
    StopBackstop();
    if (_web) Device::Http::Abort(*_web);
    _web.reset();
    _onDone.Reset();
}

void RequestCall::StopBackstop() {
    if (_backstop) Core::Juggler::StopCoroutine(*_backstop);
    _backstop.reset();
}

void RequestCall::MeasureDuration() {
    // If the clock reads earlier than at the start, the duration is 0 rather than negative.
    _duration = std::max(0.0f, static_cast<float>(Stage::Time::RealNow() - _timeSinceStartRequest));
}

void RequestCall::OnWebDone(const Device::HttpResponse& response) {
    if (!_web) return;
    _web.reset();
    StopBackstop();
    MeasureDuration();
    std::optional<RequestError> error;
    // A Status failure becomes HttpError and any other failed answer NetworkError. Both are marked
    // as not internal, unlike a time-out or a refused address.
    if (response.failure == Device::HttpFailure::Status)
        error = ClientError(RequestErrorCode::HttpError, RequestErrorTitle::HttpError, RequestErrorMessage::HttpError,
                            _info, response.error, false);
    else if (!response.Ok())
        error = ClientError(RequestErrorCode::NetworkError, RequestErrorTitle::NetworkError,
                            RequestErrorMessage::NetworkError, _info, response.error, false);
    // Logged before Finish, because the callback may call Start again, which replaces _sent.
    Core::Syslog::LogResponse(_processId, _sent.get(), &response, error.has_value(), _request->IncludeLogDetails());
    // Taken while error is still whole, since the next line moves it into the outcome. A failed
    // call reports an empty text.
    std::string text = error ? std::string() : response.text;
    Finish({std::move(error), std::move(text)});
}

// The web call has not answered within the backstop: it is given up, and the time-out message
// names the web request's own limit, as the server's documentation does.
void RequestCall::OnBackstop() {
    // This runs inside the backstop routine itself, so the handle is dropped first and no later
    // StopBackstop tries to stop a routine that is already ending.
    _backstop.reset();
    if (!_web) return;
    Device::Http::Abort(*_web);
    _web.reset();
    MeasureDuration();
    Finish({ClientError(RequestErrorCode::RequestTimeout, RequestErrorTitle::RequestTimeout,
                        RequestErrorMessage::RequestTimeout, _info, std::to_string(RequestSettings::REQUEST_TIMEOUT),
                        true),
            {}});
}

void RequestCall::Finish(Outcome outcome) {
    // The callback may release the last outside reference to this object; keep holds it until
    // Finish returns.
    auto keep = weak_from_this().lock();
    // The member is emptied before the call, so a Start made from within the callback can store a
    // new one that nothing here clears afterwards.
    auto onDone = std::move(_onDone);
    _onDone.Reset();
    onDone(std::move(outcome));
}

}  // namespace Quorlin::Game
