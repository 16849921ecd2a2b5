/*
 * Builds the opening request from the controller's auth data and the library versions the caller
 * passes. A stored platform id decides between registering a player and naming a known one;
 * language, libraries and session id follow in both cases.
 */
#include "net/server/methods/InitConnectionRequest.h"

#include "net/server/GameRequestController.h"
#include "net/server/transport/AuthData.h"
#include "net/server/transport/RequestArguments.h"
#include "net/social/SocialLoginHelper.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {
namespace {

// Null means the service has no override, and the constructor then leaves the argument out.
const char* OverridePlatform(ESocialService service) {
    switch (service) {
        case ESocialService::Apple:
            return "apple";
        case ESocialService::Facebook:
            return "fb";
        default:
            return nullptr;
    }
}

}  // namespace

InitConnectionRequest::InitConnectionRequest(const std::string& initLibver,
                                             const std::vector<std::string>& neededLibvers)
    : Request<InitConnectionResponse>(method, true) {
    auto controller = RequestController::Instance();
    if (!controller) return;
    auto& auth = controller->GetAuthData();
    // No stored id means a new player. A known one logged in through Facebook sends viewer_id plus
    // an overridePlatform of "fb".
    if (auth.platformId.empty()) {
        AddArgument("register", "true");
    } else {
        AddArgument("viewer_id", auth.platformId);
        if (const char* platform = OverridePlatform(SocialLoginHelper::LoggedService()))
            AddArgument("overridePlatform", platform);
    }
    // The reference writes into the controller's own auth data, so the system language chosen here
    // remains set there and a locale already present is kept.
    if (auth.locale.empty()) auth.locale = SettingsController::GetSystemLanguage();
    AddArgument("language", auth.locale);
    AddArgument("initLibrary", initLibver);
    AddArgument("libraryList", RequestArguments::TextList(neededLibvers));
    AddArgument("sessionId", RequestArguments::SessionId());
}

Core::Shared<RequestSendProcess<InitConnectionResponse>> InitConnectionRequest::Send(
    const std::string& initLibver, const std::vector<std::string>& neededLibvers) {
    return SendGameRequest<InitConnectionRequest>(false, initLibver, neededLibvers);
}

}  // namespace Quorlin::Game
