#include "player/Player.h"

#include <stdexcept>

#include "player/SettingsController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

Ref<Player>& PlayerInstance() {
    static Ref<Player> instance;
    return instance;
}

}  // namespace

Core::Event<> Player::LibraryModeChangedEvent;

Player::Player() = default;
Player::~Player() = default;

Shared<Player> Player::Create() {
    if (PlayerInstance()) throw std::logic_error("there must be only one Player!");
    auto player = Shared<Player>(std::shared_ptr<Player>(new Player()));
    PlayerInstance() = player;
    return player;
}

Ref<Player> Player::Instance() { return PlayerInstance(); }

Ref<SettingsController> Player::Settings() const { return _settings; }

}  // namespace Quorlin::Game
