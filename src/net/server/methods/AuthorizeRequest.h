#pragma once

#include "net/server/methods/AuthorizeResponse.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

/// "authorize": authorises a known player; the answer carries the server's save and rewards.
class AuthorizeRequest : public Request<AuthorizeResponse> {
public:
    static constexpr const char* method = "authorize";

    AuthorizeRequest();

    static Core::Shared<RequestSendProcess<AuthorizeResponse>> Send();
};

}  // namespace Quorlin::Game
