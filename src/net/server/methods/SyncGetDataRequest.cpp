/*
 * Asks for the stored save with the session id as its only argument. The id is read in the
 * constructor, so each request carries the current one.
 */
#include "net/server/methods/SyncGetDataRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {

SyncGetDataRequest::SyncGetDataRequest() : Request<SyncGetDataResponse>(method, false) {
    AddArgument("sessionId", RequestArguments::SessionId());
}

Core::Shared<RequestSendProcess<SyncGetDataResponse>> SyncGetDataRequest::Send() {
    return SendGameRequest<SyncGetDataRequest>(true);
}

}  // namespace Quorlin::Game
