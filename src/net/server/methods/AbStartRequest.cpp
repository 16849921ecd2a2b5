/*
 * Packs the ids of the fitting tests, the main library version and the session id into one
 * request. Send forwards its two parameters through SendGameRequest to the constructor and hands
 * the resulting process back to the caller.
 */
#include "net/server/methods/AbStartRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"

namespace Quorlin::Game {

AbStartRequest::AbStartRequest(const std::vector<int>& abIds, const std::string& mainLibver)
    : Request<AbStartResponse>(method, true) {
    AddArgument("fitAb", RequestArguments::IntList(abIds));
    AddArgument("version", mainLibver);
    AddArgument("sessionId", RequestArguments::SessionId());
}

Core::Shared<RequestSendProcess<AbStartResponse>> AbStartRequest::Send(const std::vector<int>& abIds,
                                                                       const std::string& mainLibver) {
    return SendGameRequest<AbStartRequest>(false, abIds, mainLibver);
}

}  // namespace Quorlin::Game
