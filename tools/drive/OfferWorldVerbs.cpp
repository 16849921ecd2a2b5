// The offers a scenario plays beside: a scenario about one offer (or about none) narrows the running
// game to it, so that the other offers' first windows do not come first in the start-popup chain.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "drive/OfferWorld.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/BankLibItem.h"
#include "library/records/BankLibrary.h"
#include "library/records/BankType.h"
#include "library/records/ResponseTargeting.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"

namespace Quorlin::Game::Drive {
namespace {

BankType OfferType(const std::string& word) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') throw ScriptError("an offer type is a number: " + word);
    const auto type = static_cast<BankType>(value);
    const auto& supported = SpecialOffersController::SupportedOfferTypes();
    if (std::find(supported.begin(), supported.end(), type) == supported.end())
        throw ScriptError("the game runs no offers of type " + word);
    return type;
}

/// A targeting that no player meets.
TargetingList Nobody() {
    auto entry = Core::MakeShared<ResponseTargeting>();
    entry->data.level.min = INT_MAX - 1;
    entry->data.level.max = INT_MAX - 1;
    return {entry};
}

}  // namespace

void KeepOnlyOffers(Session& session, const std::vector<BankType>& kept) {
    // Through a loading (a new language loads the library again) it waits for both.
    auto offersOf = [] {
        auto player = Player::Instance();
        return player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    };
    session.StepUntil([&offersOf] { return BankLibrary::Instance() && offersOf() && offersOf()->IsStarted(); },
                      session.WaitLimit(), "the bank and the offers");
    auto library = BankLibrary::Instance();
    auto offers = offersOf();
    for (const auto type : SpecialOffersController::SupportedOfferTypes()) {
        if (std::find(kept.begin(), kept.end(), type) != kept.end()) continue;
        for (const auto& record : library->GetItemsByType(type)) record->targeting = Nobody();
        auto offer = offers->GetOffer(type);
        if (offer && offer->IsActive(BaseSpecialOfferController::Now))
            offer->ForceDeactivation(BaseSpecialOfferController::Now);
    }
}

namespace {

// "offers only 7 24" / "offers only none": KeepOnlyOffers, then a frame.
DRIVE_VERB("offers only", "offers only TYPE... | offers only none", 1, 8, [](Session& session, const Words& words) {
    std::vector<BankType> kept;
    if (!(words.size() == 1 && words[0] == "none"))
        for (const auto& word : words) kept.push_back(OfferType(word));
    KeepOnlyOffers(session, kept);
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
