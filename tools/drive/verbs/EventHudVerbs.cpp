// The battle passes as the home screen's HUD hands out what they keep for the player.
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/battlepass/BattlePassController.h"
#include "player/Player.h"

namespace Quorlin::Game::Drive {
namespace {

Core::Ref<BattlePassController> Passes() {
    auto player = Player::Instance();
    auto passes = player ? player->BattlePassController() : Core::Ref<BattlePassController>();
    if (!passes) throw ScriptError("the player has no battle passes");
    return passes;
}

// "expect passdrops 11": the rewards of ended passes still waiting to be given.
DRIVE_VERB("expect passdrops", "expect passdrops N", 1, 1, [](Session&, const Words& words) {
    const int expected = static_cast<int>(ParseNumber(words[0], "the waiting pass drops"));
    const auto pending = static_cast<int>(Passes()->GetPendingBattlePassDrops().size());
    if (pending != expected)
        throw ScriptError(std::to_string(pending) + " pass drops wait, not " + std::to_string(expected));
});

}  // namespace
}  // namespace Quorlin::Game::Drive
