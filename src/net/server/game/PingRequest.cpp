/*
 * Reaches the transport's Send by its qualified name, because the Send defined here hides it.
 */
#include "net/server/game/PingRequest.h"

#include "net/server/GameRequestController.h"

namespace Quorlin::Game::Server {

Core::Shared<RequestSendProcess<Response>> PingRequest::Send() {
    return Game::PingRequest::Send(GameRequestController::GetOnServerErrorAction());
}

}  // namespace Quorlin::Game::Server
