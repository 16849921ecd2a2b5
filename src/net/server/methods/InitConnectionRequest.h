#pragma once

#include <string>
#include <vector>

#include "net/server/methods/InitConnectionResponse.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {

/// "initV3": opens the server session; registers a new player or names a known one.
class InitConnectionRequest : public Request<InitConnectionResponse> {
public:
    static constexpr const char* method = "initV3";

    InitConnectionRequest(const std::string& initLibver, const std::vector<std::string>& neededLibvers);

    static Core::Shared<RequestSendProcess<InitConnectionResponse>> Send(const std::string& initLibver,
                                                                         const std::vector<std::string>& neededLibvers);
};

}  // namespace Quorlin::Game
