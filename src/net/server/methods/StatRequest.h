#pragma once

#include <string>

#include "net/server/transport/Request.h"
#include "net/server/transport/Response.h"

namespace Quorlin::Game {

/// "stat.send": one batch of the game's own telemetry.
class StatRequest : public Request<StatResponse> {
public:
    static constexpr const char* method = "stat.send";

    StatRequest(const std::string& message, bool safe);

    static Core::Shared<RequestSendProcess<StatResponse>> Send(const std::string& message, bool safe);
};

}  // namespace Quorlin::Game
