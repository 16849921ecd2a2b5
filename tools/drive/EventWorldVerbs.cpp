// The passes and timed events a scenario plays beside: a scenario about something else narrows the
// running game to none of them (or to those it is about), so that their windows do not come in the
// start-popup chain at home.
#include <algorithm>
#include <string>
#include <vector>

#include "drive/OfferWorld.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassController.h"
#include "events/timed/BaseEventController.h"
#include "events/timed/EventsController.h"
#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "library/records/BattlePassLibItem.h"
#include "library/records/BattlePassLibrary.h"
#include "library/records/EventLibItem.h"
#include "player/Player.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr std::string_view kUsage = "events only pass|short|mysterycase|wheel... | events only none";

bool Kept(const Words& words, std::string_view name) {
    return std::find(words.begin(), words.end(), name) != words.end();
}

/// The event's records target no player, and a running phase ends now.
void KeepOut(const Core::Ref<BaseEventController>& event) {
    if (!event) return;
    for (const auto& record : event->AllLibItems()) record->targeting = Nobody();
    if (event->IsActiveNoCheckConnection()) event->TurnOffEvent();
}

/// The pass's records target no player; a season in play ends now (nothing is reached at a
/// scenario's start, so it leaves nothing to hand out).
void KeepOut(const Core::Ref<BattlePass>& pass, BattlePassType type) {
    if (auto library = BattlePassLibrary::Instance())
        for (const auto& record : library->EnumerateItems())
            if (record->Type() == type) record->targeting = Nobody();
    if (pass && pass->IsActive()) pass->Finish();
}

// "events only none", "events only mysterycase": the passes and timed events not named are kept out
// of the game from now on. It waits until the player has made its passes and events.
DRIVE_VERB("events only", std::string(kUsage), 1, 4, [](Session& session, const Words& words) {
    const bool none = words.size() == 1 && words[0] == "none";
    for (const auto& word : words)
        if (!none && word != "pass" && word != "short" && word != "mysterycase" && word != "wheel")
            throw ScriptError("usage: " + std::string(kUsage));
    session.StepUntil(
        [] {
            auto player = Player::Instance();
            return player && player->BattlePassController() && player->MysteryCaseEvent() &&
                   player->WheelOfFortuneEvent();
        },
        session.WaitLimit(), "the passes and the timed events");
    auto player = Player::Instance();
    if (!Kept(words, "pass")) KeepOut(player->RegularBattlePass(), BattlePassType::Base);
    if (!Kept(words, "short")) KeepOut(player->ShortBattlePass(), BattlePassType::Short);
    if (!Kept(words, "mysterycase")) KeepOut(Core::Ref<BaseEventController>(player->MysteryCaseEvent()));
    if (!Kept(words, "wheel")) KeepOut(Core::Ref<BaseEventController>(player->WheelOfFortuneEvent()));
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
