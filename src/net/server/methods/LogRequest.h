#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "net/server/transport/Request.h"
#include "net/server/transport/Response.h"

namespace Quorlin::Game {

/// "log": one error report for the server's report store. Still goes out after a fatal error.
class LogRequest : public Request<StatResponse> {
public:
    static constexpr const char* method = "log";

    LogRequest();

    /// "index" and "type" as query arguments, "doc" as a form field; backstop on, not high priority.
    static Core::Shared<RequestSendProcess<StatResponse>> Send(const std::string& index, const std::string& type,
                                                               const std::string& doc,
                                                               Core::Callback<void()> onServerError);
};

}  // namespace Quorlin::Game
