// Rewards handed to the game as its features hand them out, for scenarios that look at the reward
// flights and the reward overlay before the features that give rewards have their own ways in.
#include <map>
#include <string>

#include "drive/RewardWords.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/HudDrop.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game::Drive {

// Both verbs below read their words here, so each accepts every key even where it uses only some:
// the flight leaves mode and present unread, the overlay leaves part unread. Words are taken in
// order. A repeated soft, hard, lives, part, present or mode replaces the earlier one, while each
// boost or decor word is added to the drops.
RewardWords ReadRewardWords(const Words& words) {
    RewardWords reward;
    int soft = 0, hard = 0;
    for (const auto& word : words) {
        // The split is at the first '=', so "soft=5" gives "soft" and "5", and a later '=' stays
        // in the value. A word such as "=5" has an empty key and ends in the last throw.
        const auto equals = word.find('=');
        if (equals == std::string::npos) throw ScriptError("expected KEY=VALUE, got '" + word + "'");
        const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
        if (key == "soft")
            soft = ParseInt(value, key);
        else if (key == "hard")
            hard = ParseInt(value, key);
        else if (key == "lives")
            reward.drops.lives = MakeShared<LivesDropItem>(ParseInt(value, key));
        else if (key == "boost")
            reward.drops.boosts.push_back(MakeShared<BoostDropItem>(1, ParseInt(value, key)));
        else if (key == "decor")
            reward.drops.AddDecorSkin(ParseInt(value, key));
        else if (key == "part")
            reward.part = ParseInt(value, key);
        else if (key == "present")
            reward.present = value != "no";
        else if (key == "mode") {
            // A mode outside this table stops the script instead of leaving the default in place
            // unnoticed.
            const std::map<std::string, DropManagement> modes = {
                {"all", DropManagement::All}, {"fake", DropManagement::Fake}, {"none", DropManagement::None}};
            auto found = modes.find(value);
            if (found == modes.end()) throw ScriptError("mode is all, fake or none");
            reward.mode = found->second;
        } else
            throw ScriptError("reward knows soft, hard, lives, boost, decor, part, mode and present, not " + key);
    }
    // Money is added after the loop, so the last soft or hard word counts and soft comes before
    // hard. An amount of 0 adds no item: "soft=0 hard=3" leaves one money item, MoneyDropItem(2,
    // 3).
    if (soft) reward.drops.money.push_back(MakeShared<MoneyDropItem>(1, soft));
    if (hard) reward.drops.money.push_back(MakeShared<MoneyDropItem>(2, hard));
    return reward;
}

namespace {

// Credited as the daily bonus credits it, then flown from the middle of the screen.
DRIVE_VERB("reward flight", "reward flight soft=N hard=N lives=N boost=N [part=N]", 1, 6,
           [](Session& session, const Words& words) {
               auto reward = ReadRewardWords(words);
               auto player = Player::Instance();
               auto flights = GameHudDropController::Instance();
               if (!player || !player->Drop() || !flights) throw ScriptError("no player or HUD flights yet");
               // The drops are applied first because the flight needs the transaction this
               // returns. Both calls must get the same drops.
               const auto transaction = player->Drop()->ApplyAnimatedDrop(reward.drops);
               flights->ShowHudDrop(reward.drops, {{0, 0, 0}}, transaction, reward.part, PreviewType::size100x100, {},
                                    false, HudDrop::ANIM_DURATION, true);
               session.Step();
           });

// Shown through the HUD hub as a purchase or a reward letter shows it.
DRIVE_VERB("reward overlay",
           "reward overlay soft=N hard=N lives=N boost=N decor=ID [mode=all|fake|none] [present=yes|no]", 1, 8,
           [](Session& session, const Words& words) {
               auto reward = ReadRewardWords(words);
               auto hub = GameUIController::Instance();
               if (!hub) throw ScriptError("no HUD hub yet");
               // Unlike the flight verb, nothing is applied to the player here: the drops go to
               // the hub together with the mode.
               hub->ShowRewardOverlay(reward.drops, {}, reward.mode, "", true, true, reward.present);
               session.Step();
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
