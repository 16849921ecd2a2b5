/*
 * Creates a bare ping request and starts it through PerformSend, which returns the send process
 * and takes over the caller's error callback.
 */
#include "net/server/methods/PingRequest.h"

#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {

PingRequest::PingRequest() : Request<Response>(method, false) {}

Core::Shared<RequestSendProcess<Response>> PingRequest::Send(Core::Callback<void()> onServerError) {
    return Core::MakeShared<PingRequest>()->PerformSend(std::move(onServerError), true, false);
}

}  // namespace Quorlin::Game
