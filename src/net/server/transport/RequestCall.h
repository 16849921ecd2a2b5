#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "device/network/Http.h"
#include "framework/Juggler.h"
#include "net/server/transport/RequestError.h"

namespace Quorlin::Game {

class BaseRequest;
class IRequestLogger;
class IRequestProcess;
class RequestUrlBuilder;

/// The web side of one request process: each attempt builds the address, sends the call with
/// its 10-second time-out, runs the 11-second backstop and reports exactly once, either the
/// answer text or the client-side error. The process decides what the text means.
class RequestCall : public Core::Object {
public:
    struct Outcome {
        std::optional<RequestError> error;  ///< set on a client-side failure
        std::string text;                   ///< the answer text otherwise
    };

    RequestCall(Core::Shared<BaseRequest> request, Core::Shared<RequestUrlBuilder> urlBuilder,
                std::shared_ptr<IRequestLogger> logger, bool enableTimeoutAction);
    ~RequestCall() override;

    /// Starts an attempt; `onDone` is called once when it ends, unless Stop comes first.
    void Start(const IRequestProcess& process, Core::Callback<void(Outcome)> onDone);
    /// Abandons the attempt in flight: the web call is aborted and nothing reports.
    void Stop();

    /// The logger's and the address builder's parts of the process's way.
    void LogAborted(const IRequestProcess& process) const;
    void LogError(const IRequestProcess& process, const RequestError& error) const;
    void HandleRedirect(const std::string& newPid, const std::string& newHost) const;

    bool IsRunning() const { return _web.has_value(); }
    float RequestDuration() const { return _duration; }

private:
    Device::HttpRequest MakeWebRequest(const std::string& url) const;
    void OnWebDone(const Device::HttpResponse& response);
    void OnBackstop();
    void Finish(Outcome outcome);
    void StopBackstop();
    void MeasureDuration();

    Core::Shared<BaseRequest> _request;
    Core::Shared<RequestUrlBuilder> _urlBuilder;
    std::shared_ptr<IRequestLogger> _logger;
    bool _enableTimeoutAction;
    std::optional<Device::HttpHandle> _web;
    std::unique_ptr<Device::HttpRequest> _sent;  ///< the request line's source for the answer line
    std::optional<Core::JugglerRoutine> _backstop;
    Core::Callback<void(Outcome)> _onDone;
    std::int32_t _processId = 0;
    std::string _info;
    double _timeSinceStartRequest = 0;
    float _duration = 0;
};

}  // namespace Quorlin::Game
