/*
 * Runs a debug activation or reset on one of the player's two battle passes. The small subclasses
 * hold no logic: their constructors store the pass and the action, and Perform reads both to
 * choose the object and the call.
 */
#include "devtools/hacks/widgets/events/BattlePassActionWidget.h"

#include "events/battlepass/BattlePass.h"
#include "player/Player.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(BattlePassRegularActivateWidget);
STAGE_REGISTER(BattlePassRegularResetWidget);
STAGE_REGISTER(BattlePassShortActivateWidget);
STAGE_REGISTER(BattlePassShortResetWidget);

void BattlePassActionWidget::Perform() {
    auto player = Player::Instance();
    if (!player) return;
    auto pass = _pass == Pass::Regular ? player->RegularBattlePass() : player->ShortBattlePass();
    if (!pass) return;
    if (_action == Action::Activate)
        pass->DebugActivate();
    else
        pass->DebugReset();
}

}  // namespace Quorlin::Game::HUDDebug
