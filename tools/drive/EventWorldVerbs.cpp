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
#include "player/save/EventItem.h"
#include "shell/loading/LoadingScreen.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr std::string_view kUsage = "events only pass|short|mysterycase|wheel... | events only none";

bool Kept(const std::vector<std::string>& kept, std::string_view name) {
    return std::find(kept.begin(), kept.end(), name) != kept.end();
}

/// The event's records target no player, and the event lets go of the record it took, so that it
/// is off now and no later phase starts it again.
void KeepOut(const Core::Ref<BaseEventController>& event) {
    if (!event) return;
    for (const auto& record : event->AllLibItems()) record->targeting = Nobody();
    if (const auto& save = event->EventSaveItem()) save->SetBankId(0);
    event->TurnOffEvent();
}

/// The pass's records target no player, and a season in play ends now. What its end leaves to
/// hand out (the free first stage) is dropped, unless the save already held rewards waiting.
void KeepOut(const Core::Ref<BattlePass>& pass, BattlePassType type, BattlePassController& controller) {
    if (auto library = BattlePassLibrary::Instance())
        for (const auto& record : library->EnumerateItems())
            if (record->Type() == type) record->targeting = Nobody();
    if (!pass || !pass->IsActive()) return;
    const bool nothingWaited = controller.GetPendingBattlePassDrops().empty();
    pass->Finish();
    if (nothingWaited) controller.ClearPendingBattlePassDrops();
}

}  // namespace

void KeepOnlyEvents(Session& session, const std::vector<std::string>& kept) {
    // A loading run that loads the library again makes a new player: until it has done so (it is
    // through once its own steps have ended, before the privacy check and the play button), the
    // player in place is the old one.
    session.StepUntil(
        [] {
            auto loading = LoadingScreen::Instance();
            if (loading && loading->IsLoadingRunInProgress()) return false;
            auto player = Player::Instance();
            return player && player->BattlePassController() && player->MysteryCaseEvent() &&
                   player->WheelOfFortuneEvent();
        },
        session.WaitLimit(), "the passes and the timed events");
    auto player = Player::Instance();
    auto& passes = *player->BattlePassController();
    if (!Kept(kept, "pass")) KeepOut(player->RegularBattlePass(), BattlePassType::Base, passes);
    if (!Kept(kept, "short")) KeepOut(player->ShortBattlePass(), BattlePassType::Short, passes);
    if (!Kept(kept, "mysterycase")) KeepOut(Core::Ref<BaseEventController>(player->MysteryCaseEvent()));
    if (!Kept(kept, "wheel")) KeepOut(Core::Ref<BaseEventController>(player->WheelOfFortuneEvent()));
}

namespace {

// "events only none", "events only mysterycase wheel": KeepOnlyEvents, then a frame.
DRIVE_VERB("events only", std::string(kUsage), 1, 4, [](Session& session, const Words& words) {
    std::vector<std::string> kept;
    if (!(words.size() == 1 && words[0] == "none"))
        for (const auto& word : words) {
            if (word != "pass" && word != "short" && word != "mysterycase" && word != "wheel")
                throw ScriptError("usage: " + std::string(kUsage));
            kept.push_back(word);
        }
    KeepOnlyEvents(session, kept);
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
