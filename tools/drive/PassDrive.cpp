// What the pass verbs share: finding a pass by its kind, waiting for it, reading their numbers.
#include "drive/PassDrive.h"

#include "drive/Script.h"
#include "drive/Session.h"
#include "events/battlepass/BattlePass.h"
#include "player/Player.h"

namespace Quorlin::Game::Drive {

Core::Ref<BattlePass> PassOf(const std::string& kind) {
    // The kind is checked before the player is looked up, so a misspelt kind throws even while no
    // player exists.
    if (kind != "regular" && kind != "short") throw ScriptError("the passes are regular and short, not '" + kind + "'");
    auto player = Player::Instance();
    if (!player) return {};
    return kind == "regular" ? player->RegularBattlePass() : player->ShortBattlePass();
}

Core::Ref<BattlePass> NeedPass(const std::string& kind) {
    auto pass = PassOf(kind);
    if (!pass || !pass->IsReadyToShow()) throw ScriptError("no " + kind + " pass ready to show");
    return pass;
}

void WaitForPassWithBundles(Session& session, const std::string& kind, double seconds) {
    // Called only for its throw: a wrong kind ends the wait here, before a frame is stepped.
    PassOf(kind);
    session.StepUntil(
        [kind] {
            // Looked up afresh at each check, so a player or pass made while stepping is seen; the
            // lambda holds its own copy of the kind.
            auto pass = PassOf(kind);
            return pass && pass->IsReadyToShow() && pass->UiBundleFactory();
        },
        seconds, "the " + kind + " pass with its bundles");
}

int PassNumber(const std::string& word, const std::string& usage) { return ParseInt(word, usage); }

}  // namespace Quorlin::Game::Drive
