// The mystery case's winnings and a battle-pass chest, handed out the way the events hand them out
// (credited first, then shown in mode Fake), for scenarios that look at both overlays while the
// event window and the pass window that open them are still to come.
#include <algorithm>
#include <map>
#include <string>

#include "drive/RewardWords.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/battlepass/BattlePass.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/TimedEventPorts.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/hud/GameUIController.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

/// Game time an event gets to bring its bundle down before the verb gives up.
constexpr double kPrizeBundleWaitSeconds = 30;

/// The words of a prize: the reward, and the verb's own words taken out of it.
struct PrizeWords {
    RewardWords reward;
    std::map<std::string, std::string> own;
};

PrizeWords Read(const Words& words, std::initializer_list<const char*> ownKeys) {
    PrizeWords prize;
    Words rest;
    for (const auto& word : words) {
        const auto equals = word.find('=');
        const std::string key = word.substr(0, equals);
        if (equals != std::string::npos && std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end())
            prize.own[key] = word.substr(equals + 1);
        else
            rest.push_back(word);
    }
    prize.reward = ReadRewardWords(rest);
    return prize;
}

bool Yes(const PrizeWords& prize, const std::string& key, bool otherwise) {
    auto found = prize.own.find(key);
    if (found == prize.own.end()) return otherwise;
    if (found->second != "yes" && found->second != "no") throw ScriptError(key + " is yes or no");
    return found->second == "yes";
}

Ref<Player> NeedPlayer() {
    auto player = Player::Instance();
    if (!player || !player->Drop()) throw ScriptError("no player yet");
    return player;
}

/// Credited as an event pays: the real values at once, skins put on; the overlay moves the counters.
void Credit(const Drops& drops) { NeedPlayer()->Drop()->ApplyRealDrops(drops, true, true); }

// The ladder is put at its top (or its foot) as a game there would leave it; the winnings are paid
// through the events' port, as the event pays them.
DRIVE_VERB("prize mystery", "prize mystery soft=N hard=N lives=N boost=N decor=ID [top=yes|no]", 1, 7,
           [](Session& session, const Words& words) {
               auto prize = Read(words, {"top"});
               auto event = NeedPlayer()->MysteryCaseEvent();
               if (!event) throw ScriptError("no mystery case");
               session.StepUntil([&] { return static_cast<bool>(event->MysteryCaseFactory()); },
                                 kPrizeBundleWaitSeconds, "the mystery case's bundle");
               const bool top = Yes(prize, "top", false);
               if (!top && event->TopLevelReached()) event->ResetEventData(false);
               for (int level = 0; top && !event->TopLevelReached() && level <= event->TopLevel(); ++level)
                   event->LevelUp();
               if (top != event->TopLevelReached()) throw ScriptError("the mystery case's ladder did not move");
               auto overlays = TimedEventPorts::Overlays;
               if (!overlays) throw ScriptError("the events' overlays are not wired");
               Credit(prize.reward.drops);
               overlays->ShowMysteryCaseRewardOverlay(
                   prize.reward.drops, Core::Callback<void()>::Unowned([&session] { session.CountCall("mystery"); }),
                   DropManagement::Fake);
               session.Step();
           });

// A chest taken from the running regular pass, flying in from the node `from` (the level button
// when none is named).
DRIVE_VERB("prize chest", "prize chest soft=N hard=N lives=N boost=N [free=yes|no] [from=PATH]", 1, 7,
           [](Session& session, const Words& words) {
               auto prize = Read(words, {"free", "from"});
               auto player = NeedPlayer();
               session.StepUntil(
                   [&] { return player->RegularBattlePass() && player->RegularBattlePass()->UiBundleFactory(); },
                   kPrizeBundleWaitSeconds, "a battle pass with its bundles");
               auto hub = GameUIController::Instance();
               if (!hub) throw ScriptError("no HUD hub yet");
               auto from =
                   prize.own.count("from") ? session.Need(prize.own["from"]) : session.Find("LevelStartPanel/button");
               Credit(prize.reward.drops);
               hub->ShowBattlePassChestRewardOverlay(
                   player->RegularBattlePass(), prize.reward.drops,
                   Core::Callback<void()>::Unowned([&session] { session.CountCall("chest"); }), from,
                   DropManagement::Fake, Yes(prize, "free", true));
               session.Step();
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
