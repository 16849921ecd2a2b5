#include "net/server/methods/TakeRewardsRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/RequestArguments.h"

namespace Quorlin::Game {

TakeRewardsRequest::TakeRewardsRequest(const std::vector<int>& ids) : Request<Response>(method, true) {
    AddArgument("ids", RequestArguments::IntList(ids));
}

Core::Shared<RequestSendProcess<Response>> TakeRewardsRequest::Send(const std::vector<int>& ids) {
    return Core::MakeShared<TakeRewardsRequest>(ids)->PerformSend(GameRequestController::GetOnServerErrorAction(), true,
                                                                  false);
}

}  // namespace Quorlin::Game
