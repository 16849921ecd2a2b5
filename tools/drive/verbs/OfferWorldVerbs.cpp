// The offers a scenario plays beside: a scenario about one offer (or about none) narrows the running
// game to it, so that the other offers' first windows do not come first in the start-popup chain;
// a scenario about the side column's icons runs the offers it shows, whatever the content's
// targeting says.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "drive/OfferWorld.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/BankType.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"

namespace Quorlin::Game::Drive {
namespace {

/// An offer type by its number; unless `anyKind`, one of the types the game runs on its own.
BankType OfferType(const std::string& word, bool anyKind) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') throw ScriptError("an offer type is a number: " + word);
    const auto type = static_cast<BankType>(value);
    if (anyKind) return type;
    const auto& supported = SpecialOffersController::SupportedOfferTypes();
    if (std::find(supported.begin(), supported.end(), type) == supported.end())
        throw ScriptError("the game runs no offers of type " + word);
    return type;
}

Core::Ref<SpecialOffersController> OffersOf() {
    auto player = Player::Instance();
    return player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
}

std::vector<BankType> TypesOf(const Words& words) {
    std::vector<BankType> types;
    if (!(words.size() == 1 && words[0] == "none"))
        for (const auto& word : words) types.push_back(OfferType(word, false));
    return types;
}

bool Listed(const std::vector<BankType>& types, BankType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// The records of every offer type the game runs that is not kept target no player; those offers
/// that run end now, once the offers have started (before that nothing runs).
void KeepOnly(const std::vector<BankType>& kept) {
    auto library = BankLibrary::Instance();
    auto offers = OffersOf();
    for (const auto type : SpecialOffersController::SupportedOfferTypes()) {
        if (Listed(kept, type)) continue;
        for (const auto& record : library->GetItemsByType(type)) record->targeting = Nobody();
        auto offer = offers->GetOffer(type);
        if (offers->IsStarted() && offer && offer->IsActive(BaseSpecialOfferController::Now))
            offer->ForceDeactivation(BaseSpecialOfferController::Now);
    }
}

}  // namespace

TargetingList Nobody() {
    auto entry = Core::MakeShared<ResponseTargeting>();
    entry->data.level.min = INT_MAX - 1;
    entry->data.level.max = INT_MAX - 1;
    return {entry};
}

bool IsNobody(const TargetingList& targeting) {
    return targeting.size() == 1 && targeting[0] && targeting[0]->data.level.min == INT_MAX - 1 &&
           targeting[0]->data.level.max == INT_MAX - 1;
}

Core::Ref<BaseSpecialOfferController> OfferOf(BankType type) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    return offers ? offers->GetOffer(type) : Core::Ref<BaseSpecialOfferController>();
}

void KeepOnlyOffers(Session& session, const std::vector<BankType>& kept) {
    // Through a loading (a new language loads the library again) it waits for both.
    session.StepUntil([] { return BankLibrary::Instance() && OffersOf() && OffersOf()->IsStarted(); },
                      session.WaitLimit(), "the bank and the offers");
    KeepOnly(kept);
}

namespace {

// "offers only 7 24" / "offers only none": KeepOnlyOffers, then a frame.
DRIVE_VERB("offers only", "offers only TYPE... | offers only none", 1, 8, [](Session& session, const Words& words) {
    KeepOnlyOffers(session, TypesOf(words));
    session.Step();
});

// "offers run 7 10 9": these offers and no other. Their records target every player at every
// level, an offer of a type the game never makes is made, and every other type is kept out as by
// "offers only"; the offers' own checks then start them, in their free slots, once the server's
// time is known. It waits for the bank and the offers, not for their start, so that it works
// offline and with the server gone too.
DRIVE_VERB("offers run", "offers run TYPE...", 1, 8, [](Session& session, const Words& words) {
    std::vector<BankType> types;
    for (const auto& word : words) types.push_back(OfferType(word, true));
    session.StepUntil([] { return BankLibrary::Instance() && OffersOf(); }, session.WaitLimit(),
                      "the bank and the offers");
    auto library = BankLibrary::Instance();
    auto offers = OffersOf();
    for (const auto type : types) {
        for (const auto& record : library->GetItemsByType(type)) {
            record->targeting.clear();
            record->showRanges.clear();
        }
        if (!offers->AddOffer(type)) throw ScriptError("the game makes no offer of type " + std::to_string(int(type)));
    }
    KeepOnly(types);
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
