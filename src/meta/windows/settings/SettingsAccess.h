#pragma once

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game::SettingsAccess {

/// What the settings and account windows read: each is empty while the game has none.
inline Core::Ref<SettingsController> Settings() {
    auto player = Player::Instance();
    return player ? player->Settings() : Core::Ref<SettingsController>();
}

inline Core::Shared<Save::PlayerData> Data() {
    auto player = Player::Instance();
    return player ? player->GetData() : Core::Shared<Save::PlayerData>();
}

inline Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

}  // namespace Quorlin::Game::SettingsAccess
