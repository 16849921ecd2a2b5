#pragma once

#include "base/Ref.h"
#include "net/server/methods/PingRequest.h"

namespace Quorlin::Game::Server {

/// The game's "ping": the transport's ping sent with the session's server-error action.
class PingRequest : public Game::PingRequest {
public:
    static Core::Shared<RequestSendProcess<Response>> Send();
};

}  // namespace Quorlin::Game::Server
