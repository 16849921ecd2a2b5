#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "net/server/transport/Request.h"
#include "net/server/transport/Response.h"

namespace Quorlin::Game {

/// "ping": asks for nothing but an answer, whose system record carries the server time.
class PingRequest : public Request<Response> {
public:
    static constexpr const char* method = "ping";

    PingRequest();

    /// No arguments, no form; backstop on, not high priority.
    static Core::Shared<RequestSendProcess<Response>> Send(Core::Callback<void()> onServerError);
};

}  // namespace Quorlin::Game
