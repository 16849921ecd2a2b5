// The money box and the comeback offer as a scenario reaches them: it waits until the offer runs
// with its art loaded, opens its window as the HUD's offer step would, fills the box as won levels
// would, and reads what the offers hold.
#include <string>

#include "base/Callback.h"
#include "base/Log.h"
#include "drive/OfferWorld.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/shop/BankType.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game::Drive {
namespace {

bool IsRunning(BankType type) {
    auto offer = OfferOf(type);
    return offer && offer->IsActive(BaseSpecialOfferController::Now);
}

bool IsReady(BankType type) {
    auto offer = OfferOf(type);
    return offer && offer->IsActive(BaseSpecialOfferController::Now) &&
           offer->IsReadyToShow(BaseSpecialOfferController::Now);
}

Core::Callback<void()> NotedMoneyBox(std::string what) {
    return Core::Callback<void()>::Unowned([what = std::move(what)] { Core::Log::Info("drive: {} closed", what); });
}

BankType OfferWord(const std::string& word) {
    if (word == "moneybox") return BankType::MoneyBox;
    if (word == "comeback") return BankType::AFK;
    throw ScriptError("the offers are moneybox and comeback, not '" + word + "'");
}

// "wait offer moneybox ready": until the offer runs and its art has loaded.
DRIVE_VERB("wait offer", "wait offer moneybox|comeback ready", 2, 2, [](Session& session, const Words& words) {
    const auto type = OfferWord(words[0]);
    if (words[1] != "ready") throw ScriptError("usage: wait offer moneybox|comeback ready");
    session.StepUntil([type] { return IsReady(type); }, session.WaitLimit(), "offer " + words[0] + " ready");
});

// "expect offer comeback running" (or "idle").
DRIVE_VERB("expect offer", "expect offer moneybox|comeback running|idle", 2, 2, [](Session&, const Words& words) {
    const auto type = OfferWord(words[0]);
    if (words[1] != "running" && words[1] != "idle")
        throw ScriptError("usage: expect offer moneybox|comeback running|idle");
    const bool running = IsRunning(type);
    if (running != (words[1] == "running"))
        throw ScriptError("the " + words[0] + " offer is " + (running ? "running" : "idle"));
});

// "offer open moneybox [queued]": its window, through the window manager's opener; its close
// callback logs "drive: moneybox closed".
DRIVE_VERB("offer open", "offer open moneybox|comeback [queued]", 1, 2, [](Session& session, const Words& words) {
    const auto type = OfferWord(words[0]);
    const bool queued = words.size() > 1 && words[1] == "queued";
    auto window = type == BankType::MoneyBox
                      ? GameWindowManager::OpenMoneyBoxWindow(queued, NotedMoneyBox(words[0]))
                      : GameWindowManager::OpenAfkSpecialOfferWindow(NotedMoneyBox(words[0]), queued);
    if (!window) throw ScriptError("the " + words[0] + " window did not open");
    session.Step();
});

// "moneybox fill 80": the box gains that many crystals, as won levels would add them.
DRIVE_VERB("moneybox fill", "moneybox fill CRYSTALS", 1, 1, [](Session& session, const Words& words) {
    auto box = Core::RefCast<MoneyBoxSpecialOfferController>(OfferOf(BankType::MoneyBox));
    if (!box) throw ScriptError("the player has no money box");
    box->AddCollectedCoinCount(ParseInt(words[0], "moneybox fill CRYSTALS"));
    if (auto player = Player::Instance()) player->ForcedSave();
    session.Step();
});

// "expect moneybox 120": the crystals in the box.
DRIVE_VERB("expect moneybox", "expect moneybox CRYSTALS", 1, 1, [](Session&, const Words& words) {
    auto box = Core::RefCast<MoneyBoxSpecialOfferController>(OfferOf(BankType::MoneyBox));
    if (!box) throw ScriptError("the player has no money box");
    const int expected = ParseInt(words[0], "expect moneybox CRYSTALS");
    if (box->CollectedCrystalCount() != expected)
        throw ScriptError("the money box holds " + std::to_string(box->CollectedCrystalCount()) + ", not " + words[0]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
