/*
 * Picks the JSON fragment that names the logged-in social service; its leading comma lets it
 * follow other fields, and with no such service the fragment is empty.
 */
#include "net/server/game/RequestUrlBuilder.h"

#include "net/social/SocialLoginHelper.h"

namespace Quorlin::Game::Server {

std::string RequestUrlBuilder::GetAuthvars() const {
    switch (SocialLoginHelper::LoggedService()) {
        case ESocialService::Apple:
            return MakeAuthvars(R"(,"platformName":"apple")");
        case ESocialService::Facebook:
            return MakeAuthvars(R"(,"platformName":"fb")");
        default:
            return MakeAuthvars({});
    }
}

}  // namespace Quorlin::Game::Server
