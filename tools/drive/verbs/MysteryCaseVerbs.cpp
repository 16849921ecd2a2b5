// The mystery case as a scenario reaches it: it waits until the event runs with its bundle
// loaded, opens the window as the side icon would, fixes the outcome of the coming picks as the
// developer switches do, ends the phase at once, pays what an earlier game left unclaimed as the
// start chain does, and reads the ladder and the winnings.
#include <string>

#include "base/Callback.h"
#include "base/Log.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/timed/MysteryCaseEventController.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "player/save/events/EventItem.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

Core::Ref<MysteryCaseEventController> Event() {
    auto player = Player::Instance();
    auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
    if (!event) throw ScriptError("the player has no mystery case");
    return event;
}

Core::Callback<void()> NotedMysteryCase(std::string what) {
    return Core::Callback<void()>::Unowned([what = std::move(what)] { Core::Log::Info("drive: {} closed", what); });
}

// "wait mysterycase ready": until the event runs and its UI bundle has loaded.
DRIVE_VERB("wait mysterycase", "wait mysterycase ready", 1, 1, [](Session& session, const Words& words) {
    if (words[0] != "ready") throw ScriptError("usage: wait mysterycase ready");
    session.StepUntil(
        [] {
            auto player = Player::Instance();
            auto event = player ? player->MysteryCaseEvent() : Core::Ref<MysteryCaseEventController>();
            return event && event->IsReadyToShow();
        },
        session.WaitLimit(), "mystery case ready");
});

// "mysterycase open": the window on its start screen, as the side icon opens it; its close
// callback logs "drive: mysterycase closed".
DRIVE_VERB("mysterycase open", "mysterycase open", 0, 0, [](Session& session, const Words&) {
    if (!Event()->IsReadyToShow()) throw ScriptError("the mystery case is not ready to show");
    auto window = GameWindowManager::OpenMysteryCaseWindow(MysteryCaseWindowState::StartWindow, false,
                                                           NotedMysteryCase("mysterycase"));
    if (!window) throw ScriptError("the mystery case window did not open");
    session.Step();
});

// "mysterycase outcome win" (lose, draw): the current and every later level is won or lost, as
// the developer switches make it, or drawn by chance again.
DRIVE_VERB("mysterycase outcome", "mysterycase outcome win|lose|draw", 1, 1, [](Session& session, const Words& words) {
    auto event = Event();
    const auto& word = words[0];
    if (word != "win" && word != "lose" && word != "draw")
        throw ScriptError("usage: mysterycase outcome win|lose|draw");
    event->DebugLevelWin = word == "win";
    event->DebugLevelLose = word == "lose";
    if (word == "draw")
        event->TryLuck();
    else
        event->DebugUpdateRewards(word == "win");
    session.Step();
});

// "mysterycase expire": the running phase ends now, as if its time had run out.
DRIVE_VERB("mysterycase expire", "mysterycase expire", 0, 0, [](Session& session, const Words&) {
    auto event = Event();
    const auto& save = event->DerivedSaveItem();
    if (!save || !event->IsActive()) throw ScriptError("the mystery case is not running");
    const auto now = event->CurrentTime();
    save->stateEndServerTime = now;
    save->beginEventDateLastIteration = now - event->Duration();
    session.Step();
});

// "mysterycase claim": pays what an earlier game left unclaimed, as the start chain does.
DRIVE_VERB("mysterycase claim", "mysterycase claim", 0, 0, [](Session& session, const Words&) {
    Event()->ClaimUnclaimedReward(NotedMysteryCase("mysterycase claim"));
    session.Step();
});

/// The crystals among the game's gains, and the sum of all their amounts, when "mysterycase note" ran.
int notedCrystals = 0;
long long notedAmounts = 0;

/// The sum of the amounts of the game's gains: it grows with every reward gained, also when the
/// reward merges into one of its kind.
long long GainedAmounts() {
    long long sum = 0;
    for (const auto& item : Event()->GainedRewardsDrops().GetAllDropItems())
        if (item) sum += item->value;
    return sum;
}

// "mysterycase note": remembers the game's gains so far (the draws decide them), for
// "expect mysterycase crystals N+noted" and "expect mysterycase gained more".
DRIVE_VERB("mysterycase note", "mysterycase note", 0, 0, [](Session&, const Words&) {
    auto crystals =
        Event()->GainedRewardsDrops().GetMoneyDropByCurrencyId(MysteryCaseEventController::HARD_CURRENCY_ID);
    notedCrystals = crystals ? crystals->value : 0;
    notedAmounts = GainedAmounts();
    Core::Log::Info("drive: mysterycase noted {} crystals of {} in all", notedCrystals, notedAmounts);
});

// "expect mysterycase level 3": the level of the ladder the player stands on; "unclaimed 2" the
// records the save keeps unpaid; "gained 2" the rewards of the game in play; "crystals 290" the
// player's hard currency as credited ("crystals 300+noted": 300 and the crystals noted); "gained
// more": the game has gained a reward since the note; "listed PATH": the row at PATH shows one active
// view per reward gained, however the draws merged them.
DRIVE_VERB("expect mysterycase",
           "expect mysterycase level|unclaimed|gained|crystals N|N+noted|more|some, or listed PATH", 2, 2,
           [](Session& session, const Words& words) {
               const std::string usage = "expect mysterycase level|unclaimed|gained|crystals N|N+noted|more|some";
               if (words[0] == "listed") {
                   auto row = session.Need(words[1]);
                   int active = 0;
                   for (const auto& child : row->Children())
                       active += child->ActiveInHierarchy() && !child->IsDestroyed();
                   const auto gained = static_cast<int>(Event()->GainedRewardsDrops().GetAllDropItems().size());
                   if (active != gained || gained == 0)
                       throw ScriptError(words[1] + " shows " + std::to_string(active) + " views for " +
                                         std::to_string(gained) + " rewards gained");
                   return;
               }
               if (words[0] == "gained" && words[1] == "more") {
                   const auto amounts = GainedAmounts();
                   if (amounts <= notedAmounts)
                       throw ScriptError("the mystery case gained nothing since the note: its gains add up to " +
                                         std::to_string(amounts) + ", as they did then");
                   return;
               }
               // "some": one or more (gains of one kind merge, so their count depends on the draws).
               const bool some = words[1] == "some";
               const std::string noted = "+noted";
               const bool plusNoted = words[0] == "crystals" && words[1].size() > noted.size() &&
                                      words[1].compare(words[1].size() - noted.size(), noted.size(), noted) == 0;
               const int expected =
                   some        ? 1
                   : plusNoted ? ParseInt(words[1].substr(0, words[1].size() - noted.size()), usage) + notedCrystals
                               : ParseInt(words[1], usage);
               auto event = Event();
               int actual = 0;
               if (words[0] == "level")
                   actual = event->CurrentLevel();
               else if (words[0] == "unclaimed")
                   actual = static_cast<int>(event->UnclaimedReward().size());
               else if (words[0] == "crystals")
                   actual = Player::Instance()->Money()->GetHardCount();
               else if (words[0] == "gained")
                   actual = static_cast<int>(event->GainedRewardsDrops().GetAllDropItems().size());
               else
                   throw ScriptError("usage: " + usage);
               if (some ? actual < expected : actual != expected)
                   throw ScriptError("the mystery case's " + words[0] + " is " + std::to_string(actual) + ", not " +
                                     words[1] + (plusNoted ? " (" + std::to_string(expected) + ")" : ""));
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
