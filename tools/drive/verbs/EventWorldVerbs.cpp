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
#include "library/records/events/BattlePassLibItem.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/records/events/EventLibItem.h"
#include "player/Player.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr std::string_view kEventsOnlyUsage = "events only pass|short|mysterycase|wheel... | events only none";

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

bool PlayerHasEvents() {
    auto player = Player::Instance();
    return player && player->BattlePassController() && player->MysteryCaseEvent() && player->WheelOfFortuneEvent();
}

bool PassRecordsServed(BattlePassType type) {
    auto library = BattlePassLibrary::Instance();
    if (!library) return false;
    for (const auto& record : library->EnumerateItems())
        if (record->Type() == type && !IsNobody(record->targeting)) return true;
    return false;
}

bool EventRecordsServed(const Core::Ref<BaseEventController>& event) {
    if (!event) return false;
    for (const auto& record : event->AllLibItems())
        if (!IsNobody(record->targeting)) return true;
    return false;
}

/// Keeps every pass and event not in `kept` out of the player in place; with `onlyReloaded`, only
/// those that came back since: their records as served again (a library loaded anew) or their
/// season or phase running again (restored from the save by a new player).
void KeepOutOfPlayer(const std::vector<std::string>& kept, bool onlyReloaded) {
    auto player = Player::Instance();
    auto& passes = *player->BattlePassController();
    const auto keepOutPass = [&](std::string_view name, const Core::Ref<BattlePass>& pass, BattlePassType type) {
        const bool back = PassRecordsServed(type) || (pass && pass->IsActive());
        if (!Kept(kept, name) && (!onlyReloaded || back)) KeepOut(pass, type, passes);
    };
    const auto keepOutEvent = [&](std::string_view name, const Core::Ref<BaseEventController>& event) {
        const bool back = EventRecordsServed(event) || (event && event->IsActive());
        if (!Kept(kept, name) && (!onlyReloaded || back)) KeepOut(event);
    };
    keepOutPass("pass", player->RegularBattlePass(), BattlePassType::Base);
    keepOutPass("short", player->ShortBattlePass(), BattlePassType::Short);
    keepOutEvent("mysterycase", Core::Ref<BaseEventController>(player->MysteryCaseEvent()));
    keepOutEvent("wheel", Core::Ref<BaseEventController>(player->WheelOfFortuneEvent()));
}

}  // namespace

void KeepOnlyEvents(Session& session, const std::vector<std::string>& kept) {
    session.StepUntil([] { return PlayerHasEvents(); }, session.WaitLimit(), "the passes and the timed events");
    KeepOutOfPlayer(kept, false);
    // A loading run that loads the library again makes a new player, with the records as served
    // and what the save holds.
    session.KeepAfterEveryFrame("events only", [kept] {
        if (PlayerHasEvents()) KeepOutOfPlayer(kept, true);
    });
}

namespace {

// "events only none", "events only mysterycase wheel": KeepOnlyEvents, then a frame.
DRIVE_VERB("events only", std::string(kEventsOnlyUsage), 1, 4, [](Session& session, const Words& words) {
    std::vector<std::string> kept;
    if (!(words.size() == 1 && words[0] == "none"))
        for (const auto& word : words) {
            if (word != "pass" && word != "short" && word != "mysterycase" && word != "wheel")
                throw ScriptError("usage: " + std::string(kEventsOnlyUsage));
            kept.push_back(word);
        }
    KeepOnlyEvents(session, kept);
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
