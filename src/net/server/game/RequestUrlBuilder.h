#pragma once

#include "net/server/transport/RequestUrlBuilder.h"

namespace Quorlin::Game::Server {

/// The game's address builder: while a social service is logged in, every authvars text also
/// names it ("platformName": "fb" or "apple").
class RequestUrlBuilder : public Game::RequestUrlBuilder {
public:
    using Game::RequestUrlBuilder::RequestUrlBuilder;

    std::string GetAuthvars() const override;
};

}  // namespace Quorlin::Game::Server
