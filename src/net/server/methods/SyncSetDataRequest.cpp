/*
 * Serialises the player's save in the constructor and sends it through SendGameRequest. Changes
 * made to the save after construction are not in this upload.
 */
#include "net/server/methods/SyncSetDataRequest.h"

#include "base/fields/Json.h"
#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {

void SyncSetDataRequest::Game::Bind(Core::Fields& fields) { FIELDS(fields, syncData); }

SyncSetDataRequest::SyncSetDataRequest() : Request<SyncSetDataResponse>(method, false) {
    // Without a player, syncData stays null and both strings stay empty, yet all four arguments
    // are still added. Missing settings leave just the device hash empty.
    auto player = Player::Instance();
    Game wrapper;
    std::string deviceHash, libver;
    if (player) {
        wrapper.syncData = player->GetData();
        if (auto settings = player->Settings()) deviceHash = settings->Hash();
        libver = player->GetCurrentLibver();
    }
    AddWWWArgument("game", Core::Json::ToJson(wrapper));
    AddArgument("deviceHash", deviceHash);
    AddArgument("sessionId", RequestArguments::SessionId());
    AddArgument("version", libver);
}

Core::Shared<RequestSendProcess<SyncSetDataResponse>> SyncSetDataRequest::Send() {
    return SendGameRequest<SyncSetDataRequest>(true);
}

}  // namespace Quorlin::Game
