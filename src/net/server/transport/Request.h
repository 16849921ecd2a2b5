#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/InsertionMap.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "device/network/HttpRequest.h"

namespace Quorlin::Game {

template <class T>
class RequestSendProcess;

struct RequestSettings {
    static constexpr int REQUEST_TIMEOUT = 10;  ///< seconds a web request may take
    /// Seconds after which a request that has not completed ends as "RequestTimeout".
    static constexpr float BACKSTOP_TIMEOUT = 11.0f;
    /// Redirects one request follows before it fails.
    static constexpr int MAX_REDIRECTS = 5;
};

/// One call of a server method, apart from its answer type: the method name, the signed query
/// arguments in the order added, and the POST form. Requests are shared-owned: the process
/// that sends one keeps it while it runs.
class BaseRequest : public Core::Object {
public:
    using Arguments = Core::InsertionMap<std::string, std::string>;

    BaseRequest(std::string method, bool includeLogDetails);

    /// A query argument; the same key twice throws std::invalid_argument.
    void AddArgument(const std::string& key, const std::string& value);
    /// A POST text field. A credential is kept out of the log copy (recorded as empty).
    void AddWWWArgument(const std::string& key, const std::string& value, bool isCredential = false);
    void AddBinaryData(const std::string& fieldName, std::string contents, const std::string& fileName = "file",
                       const std::string& mimeType = "application/octet-stream");

    const std::string& Method() const { return _method; }
    const Arguments& Args() const { return _args; }
    const std::vector<Device::HttpRequest::FormPart>& WwwFormData() const { return _wwwFormData; }
    /// The form fields as the request log shows them; null until a field was added with log details.
    const Arguments* WwwArgs() const { return _wwwArgs.empty() ? nullptr : &_wwwArgs; }
    bool CanSendOnFatalError() const { return _canSendOnFatalError; }
    void SetCanSendOnFatalError(bool value) { _canSendOnFatalError = value; }
    bool IncludeLogDetails() const { return _includeLogDetails; }

private:
    std::string _method;
    Arguments _args;
    std::vector<Device::HttpRequest::FormPart> _wwwFormData;
    Arguments _wwwArgs;
    bool _canSendOnFatalError = false;
    bool _includeLogDetails = false;
};

/// A server request whose answer's "response" member is read into a T.
template <class T>
class Request : public BaseRequest {
public:
    using ResponseType = T;
    using BaseRequest::BaseRequest;

    /// Sends through RequestController::Instance and returns the process; without a controller
    /// nothing is sent and the result is empty. Defined in RequestController.h.
    Core::Shared<RequestSendProcess<T>> PerformSend(Core::Callback<void()> onServerError, bool enableTimeoutAction,
                                                    bool isHighPriority);
};

}  // namespace Quorlin::Game
