/*
 * Passes the reward ids on as a single list argument. The list is taken as given: duplicates are
 * not dropped and an empty list is not held back.
 */
#include "net/server/methods/TakeRewardsRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"

namespace Quorlin::Game {

TakeRewardsRequest::TakeRewardsRequest(const std::vector<int>& ids) : Request<Response>(method, true) {
    AddArgument("ids", RequestArguments::IntList(ids));
}

Core::Shared<RequestSendProcess<Response>> TakeRewardsRequest::Send(const std::vector<int>& ids) {
    return SendGameRequest<TakeRewardsRequest>(false, ids);
}

}  // namespace Quorlin::Game
