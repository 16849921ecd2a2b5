/*
 * Moves the player's daily bonus on to its next day and restarts the game.
 */
#include "devtools/hacks/widgets/events/NextDayWidget.h"

#include "devtools/hacks/widgets/HackActions.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(NextDayWidget);

void NextDayWidget::Perform() {
    auto player = Player::Instance();
    auto daily = player ? player->DailyBonus() : Core::Ref<DailyBonusController>();
    if (!daily) return;
    // The day is changed before the restart is asked for; with no controller neither happens.
    daily->DebugSetNextDay();
    SoftRestart(false);
}

}  // namespace Quorlin::Game::HUDDebug
