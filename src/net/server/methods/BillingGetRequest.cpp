/*
 * Sends the time stamp as decimal text, the only argument added here; Send passes it through
 * SendGameRequest to the constructor.
 */
#include "net/server/methods/BillingGetRequest.h"

#include "net/server/GameRequestController.h"

namespace Quorlin::Game {

BillingGetRequest::BillingGetRequest(std::uint32_t timestamp) : Request<BillingGetResponse>(method, true) {
    AddArgument("timestamp", std::to_string(timestamp));
}

Core::Shared<RequestSendProcess<BillingGetResponse>> BillingGetRequest::Send(std::uint32_t timestamp) {
    return SendGameRequest<BillingGetRequest>(true, timestamp);
}

}  // namespace Quorlin::Game
