/*
 * Aborts the player's level unless the screen is in debug mode, then reports done before BeginShow
 * returns.
 */
#include "level/LevelLoseShowController.h"

#include "level/Match3Screen.h"
#include "player/Player.h"

namespace Quorlin::Game {

void LevelLoseShowController::BeginShow(bool manual, Done onDone) {
    AfterLevelShowController::BeginShow(manual, std::move(onDone));
    auto screen = Match3Screen::Instance();
    if (!(screen && screen->DebugMode()))
        if (auto player = Player::Instance()) player->AbortLevel();
    // Works because the base call above has already stored the callback.
    OnDone(false, 0, false);
}

}  // namespace Quorlin::Game
