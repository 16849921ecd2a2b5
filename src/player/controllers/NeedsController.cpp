/*
 * Takes the current Player instance at each reload and ignores the document.
 */
#include "player/controllers/NeedsController.h"

#include "player/Player.h"

namespace Quorlin::Game {

void NeedsController::ReloadData(const Shared<Save::PlayerData>& /*data*/) { _player = Player::Instance(); }

}  // namespace Quorlin::Game
