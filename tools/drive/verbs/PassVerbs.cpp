// The battle passes as a scenario reaches them: it waits for a pass with its bundles, opens the
// gold-pass purchase window as the pass window's button does, moves tickets and level starts as
// the developer tools do, takes a big prize as the pass window does, flies the tickets won as the
// HUD's chain step does, and reads what a pass holds.
#include <string>

#include "base/Callback.h"
#include "drive/PassDrive.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/panels/BattlePassTurnsPanel.h"
#include "events/battlepass/ui/panels/LevelConditionPanelBPReminder.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"
#include "shell/hud/GameUIController.h"
#include "stage/input/Input.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game::Drive {
namespace {

std::string Yes(bool value) { return value ? "yes" : "no"; }

/// What `expect pass` reads of a pass, by name.
std::string Field(const BattlePass& pass, const std::string& name) {
    if (name == "id") return std::to_string(pass.ID());
    if (name == "tickets") return std::to_string(pass.TicketsCount());
    if (name == "stage") return std::to_string(pass.CurrentStage());
    if (name == "earned") return std::to_string(pass.EarnedTicketsCount());
    if (name == "tries") return std::to_string(pass.TriesNumber());
    if (name == "prizes") return std::to_string(pass.TakenBigPrizes());
    if (name == "prize") return Yes(pass.CanTakeBigPrize());
    if (name == "purchased") return Yes(pass.IsPurchased());
    if (name == "active") return Yes(pass.IsActive());
    throw ScriptError("a pass tells id, tickets, stage, earned, tries, prizes, prize, purchased and active, not " +
                      name);
}

// "wait pass regular": until the pass runs with its bundles (online); "wait pass regular none":
// until no pass of the kind is current.
DRIVE_VERB("wait pass", "wait pass regular|short [none]", 1, 2, [](Session& session, const Words& words) {
    const auto& kind = words[0];
    if (words.size() == 1) return WaitForPassWithBundles(session, kind, session.WaitLimit());
    if (words[1] != "none") throw ScriptError("usage: wait pass regular|short [none]");
    PassOf(kind);
    session.StepUntil([kind] { return !PassOf(kind); }, session.WaitLimit(), kind + " pass gone");
});

DRIVE_VERB("expect pass", "expect pass regular|short none | FIELD VALUE", 2, 3, [](Session&, const Words& words) {
    auto pass = PassOf(words[0]);
    if (words[1] == "none") {
        if (pass) throw ScriptError("a " + words[0] + " pass runs: " + std::to_string(pass->ID()));
        return;
    }
    if (words.size() != 3) throw ScriptError("usage: expect pass regular|short none | FIELD VALUE");
    if (!pass) throw ScriptError("no " + words[0] + " pass");
    const auto value = Field(*pass, words[1]);
    if (value != words[2])
        throw ScriptError("the " + words[0] + " pass has " + words[1] + " " + value + ", not " + words[2]);
});

// "expect lives max 8": the maximum of lives, and the lives filled up to it.
DRIVE_VERB("expect lives", "expect lives max N", 2, 2, [](Session&, const Words& words) {
    if (words[0] != "max") throw ScriptError("usage: expect lives max N");
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Core::Ref<LiveController>();
    if (!lives) throw ScriptError("no lives yet");
    const int expected = PassNumber(words[1], "expect lives max N");
    if (lives->GetCurrentLiveMaxValue() != expected || lives->Count() != expected)
        throw ScriptError("lives " + std::to_string(lives->Count()) + " of " +
                          std::to_string(lives->GetCurrentLiveMaxValue()) + ", not " + words[1] + " of " + words[1]);
});

// "pass buy regular": the purchase window as the pass window's gold button opens it.
DRIVE_VERB("pass buy", "pass buy regular|short [TAG]", 1, 2, [](Session& session, const Words& words) {
    auto pass = NeedPass(words[0]);
    const std::string tag = words.size() > 1 ? words[1] : std::string(pass->MainWindowTag());
    pass->OpenBattlePassBuyWindow(false,
                                  Core::Callback<void(const PurchasingResult*)>::Unowned(
                                      [&session](const PurchasingResult*) { session.CountCall("pass buy"); }),
                                  tag);
    session.Step();
});

// "pass panel regular turns": the pass's gold-pass panel meant for the level-end window, loaded
// with no window; "pass panel regular reminder": the level reminder, its ticket opening the bubble
// as a host would make it. Both stand on the HUD's upper layer; no window of the game shows them.
DRIVE_VERB("pass panel", "pass panel regular|short turns|reminder", 2, 2, [](Session& session, const Words& words) {
    auto pass = NeedPass(words[0]);
    auto hud = GameUIController::Instance();
    if (!hud || !hud->UIUpperLayer()) throw ScriptError("no HUD hub yet");
    if (words[1] == "turns") {
        auto node = pass->CreateBattlePassTurnsPanel(hud->UIUpperLayer());
        auto panel = node ? node->GetComponent<BattlePassTurnsPanel>() : Core::Ref<BattlePassTurnsPanel>();
        if (!panel) throw ScriptError("the pass's art makes no BattlePassTurnsPanel");
        panel->Load({}, pass);
    } else if (words[1] == "reminder") {
        auto node = pass->CreateBattlePassLevelConditionPanelReminder(hud->UIUpperLayer());
        auto reminder =
            node ? node->GetComponent<LevelConditionPanelBPReminder>() : Core::Ref<LevelConditionPanelBPReminder>();
        auto ticket = node ? node->Find("ticket") : Core::Ref<Stage::Node>();
        auto button = ticket ? ticket->GetComponent<DummyButton>() : Core::Ref<DummyButton>();
        if (!reminder || !button) throw ScriptError("the pass's art makes no BattlePassLevelReminder with a ticket");
        button->AddClickListener(reminder.Get(), &LevelConditionPanelBPReminder::OnShowBubbleClick);
    } else {
        throw ScriptError("usage: pass panel regular|short turns|reminder");
    }
    session.Step();
});

// "pass tickets regular 16": tickets added (or taken, below 0) as the developer tools do.
DRIVE_VERB("pass tickets", "pass tickets regular|short N", 2, 2, [](Session& session, const Words& words) {
    NeedPass(words[0])->IncreaseTicketCount(PassNumber(words[1], "pass tickets regular|short N"));
    session.Step();
});

// "pass tries regular 1": level starts counted since the last win, as if the player had started
// levels and left them.
DRIVE_VERB("pass tries", "pass tries regular|short N", 2, 2, [](Session& session, const Words& words) {
    NeedPass(words[0])->SetTriesNumber(PassNumber(words[1], "pass tries regular|short N"));
    session.Step();
});

// "pass win regular": a level won, as the level's win gives the pass its tickets (4 less the
// starts counted, at least 1).
DRIVE_VERB("pass win", "pass win regular|short", 1, 1, [](Session& session, const Words& words) {
    NeedPass(words[0])->OnLevelWin();
    session.Step();
});

// "pass prize regular": the current big prize taken, as the pass window's prize button takes it.
DRIVE_VERB("pass prize", "pass prize regular|short", 1, 1, [](Session& session, const Words& words) {
    auto pass = NeedPass(words[0]);
    if (!pass->CanTakeBigPrize()) throw ScriptError("the " + words[0] + " pass has no big prize to take");
    pass->GiveBigPrize();
    session.Step();
});

// "pass clock 1209700": the server time the passes read moves on, as the developer clock offset
// moves it (the passes count server time, which "time advance" does not move).
DRIVE_VERB("pass clock", "pass clock SECONDS", 1, 1, [](Session& session, const Words& words) {
    auto player = Player::Instance();
    if (!player) throw ScriptError("no player yet");
    player->AddTimeHack(PassNumber(words[0], "pass clock SECONDS"));
    session.Step();
});

// "expect multitouch off": whether a second finger is followed.
DRIVE_VERB("expect multitouch", "expect multitouch on|off", 1, 1, [](Session&, const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw ScriptError("usage: expect multitouch on|off");
    const bool on = Stage::Input::MultiTouchEnabled();
    if (on != (words[0] == "on")) throw ScriptError(std::string("multi-touch is ") + (on ? "on" : "off"));
});

// "pass fly": the tickets won fly to the passes' icons, as the HUD's chain step shows them; the
// earned counts go back to 0 when the flight has ended.
DRIVE_VERB("pass fly", "pass fly", 0, 0, [](Session& session, const Words&) {
    auto hud = GameUIController::Instance();
    if (!hud) throw ScriptError("no HUD hub yet");
    hud->ShowAddTicketsBPOverlay(Core::Callback<void()>::Unowned([&session] {
        for (const char* kind : {"regular", "short"})
            if (auto pass = PassOf(kind)) pass->SetEarnedTicketsCount(0);
        session.CountCall("pass fly");
    }));
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
