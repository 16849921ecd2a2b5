/*
 * Gathers one telemetry batch in the constructor and sends it through SendGameRequest. The message
 * goes as a form field, the rest as plain arguments, with the session id read when the request is
 * built.
 */
#include "net/server/methods/StatRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"

namespace Quorlin::Game {

StatRequest::StatRequest(const std::string& message, bool safe) : Request<StatResponse>(method, false) {
    AddArgument("sessionId", RequestArguments::SessionId());
    AddWWWArgument("message", message);
    AddArgument("safe", RequestArguments::Bool(safe));
    AddArgument("test", RequestArguments::Test());
}

Core::Shared<RequestSendProcess<StatResponse>> StatRequest::Send(const std::string& message, bool safe) {
    return SendGameRequest<StatRequest>(false, message, safe);
}

}  // namespace Quorlin::Game
