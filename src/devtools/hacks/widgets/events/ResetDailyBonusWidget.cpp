/*
 * Resets the player's daily bonus and restarts the game, in that order. The warning panel is bound
 * here but plays no part in Perform.
 */
#include "devtools/hacks/widgets/events/ResetDailyBonusWidget.h"

#include "devtools/hacks/widgets/HackActions.h"
#include "devtools/hud/log/WarningWidget.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ResetDailyBonusWidget);

void ResetDailyBonusWidget::Bind(Core::Fields& fields) {
    ActionWidget::Bind(fields);
    FIELDS(fields, _warningWidget);
}

void ResetDailyBonusWidget::Perform() {
    auto player = Player::Instance();
    auto daily = player ? player->DailyBonus() : Core::Ref<DailyBonusController>();
    // Without a player or a daily bonus controller the restart is left out too, as there was
    // nothing to reset.
    if (!daily) return;
    daily->DebugResetDaiyBonus();
    SoftRestart(false);
}

}  // namespace Quorlin::Game::HUDDebug
