/*
 * Passes on a controller's change: listeners hear first, then the player notes it and the settings
 * become dirty, which SyncManager requires before uploading.
 */
#include "player/PlayerSubcontroller.h"

#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {

void PlayerSubcontroller::DispatchInternalDataChanged() {
    OnInternalDataChanged.Raise();
    auto player = Player::Instance();
    if (!player) return;
    player->NoteChange();
    if (auto settings = player->Settings()) settings->SetIsDirty(true);
}

}  // namespace Quorlin::Game
