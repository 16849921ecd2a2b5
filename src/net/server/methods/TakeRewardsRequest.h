#pragma once

#include <vector>

#include "net/server/transport/Request.h"
#include "net/server/transport/Response.h"

namespace Quorlin::Game {

/// "takeRewards": tells the server that server-side rewards were handed out.
class TakeRewardsRequest : public Request<Response> {
public:
    static constexpr const char* method = "takeRewards";

    explicit TakeRewardsRequest(const std::vector<int>& ids);

    static Core::Shared<RequestSendProcess<Response>> Send(const std::vector<int>& ids);
};

}  // namespace Quorlin::Game
