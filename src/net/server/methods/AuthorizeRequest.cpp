/*
 * Builds a request whose only argument added here is the session id, so Send takes no parameters
 * and returns the process from SendGameRequest.
 */
#include "net/server/methods/AuthorizeRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"

namespace Quorlin::Game {

AuthorizeRequest::AuthorizeRequest() : Request<AuthorizeResponse>(method, false) {
    AddArgument("sessionId", RequestArguments::SessionId());
}

Core::Shared<RequestSendProcess<AuthorizeResponse>> AuthorizeRequest::Send() {
    return SendGameRequest<AuthorizeRequest>(true);
}

}  // namespace Quorlin::Game
