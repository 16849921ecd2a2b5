/*
 * Lets the short pass start only while the player's save does not say that one was already had,
 * and clears that mark on a debug reset.
 */
#include "events/battlepass/ShortBattlePass.h"

#include "events/battlepass/BattlePassController.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {

ShortBattlePass::ShortBattlePass(Core::Shared<BattlePassLibItem> libItem)
    : BattlePass(std::move(libItem), BattlePassType::Short) {}

bool ShortBattlePass::CheckCanActivate(std::int32_t now, std::int32_t& endStamp) const {
    const auto* record = Record();
    auto player = Player::Instance();
    if (!record || !player || !player->GetData()) return false;
    // The duration is added as it stands, without the day factor of the regular pass, and the end
    // is written even if the mark then refuses the start.
    endStamp = now + record->battlepassData.duration;
    return !player->GetData()->hadShortBattlePassEvent;
}

void ShortBattlePass::PerformDebugReset() {
    auto player = Player::Instance();
    if (!player) return;
    if (auto controller = player->BattlePassController())
        controller->SetHadShortBattlePass(false);
    else if (player->GetData())
        player->GetData()->hadShortBattlePassEvent = false;
}

}  // namespace Quorlin::Game
