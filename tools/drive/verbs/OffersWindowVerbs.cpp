// The offer windows that no screen of the game leads to (the subscription, the first-purchase,
// the two-pack and the with-image offers): a scenario makes the offer of the kind, which then runs
// by the same checks as the game's own offers, waits until it runs and its art is in, and opens
// its window as a route to it would. Its close callback is counted as "offer-KIND".
#include <string>

#include "base/Callback.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankType.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/ui/windows/OfferWindows.h"
#include "player/Player.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game::Drive {
namespace {

struct Kind {
    const char* name;
    BankType type;
};

constexpr Kind kKinds[] = {
    {"subscription", BankType::SubscriptionDisposable},
    {"special", BankType::Conversion},
    {"simple", BankType::SimpleOffer},
    {"double", BankType::DoubleSpecialOfferWithSkin},
    {"withimage", BankType::WithImage},
};

const Kind& KindOf(const std::string& word) {
    for (const auto& kind : kKinds)
        if (word == kind.name) return kind;
    throw ScriptError("offer window knows subscription, special, simple, double and withimage, not '" + word + "'");
}

Core::Ref<SpecialOffersController> Offers() {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    if (!offers) throw ScriptError("the player has no special offers yet");
    return offers;
}

bool Runs(SpecialOffersController& offers, const BaseSpecialOfferController& offer) {
    for (const auto& active : offers.OrderedActiveOffers())
        if (active.Get() == &offer) return true;
    return false;
}

/// Gives every offer a slot, as a developer's start may: the game's own offers keep theirs and
/// the added one finds one free whatever starts beside it.
void MakeRoom(SpecialOffersController& offers) {
    auto control = ControlLibrary::Instance();
    const auto& client = control ? control->Client() : Core::Shared<ControlClient>();
    if (!client) return;
    const auto all = static_cast<std::int32_t>(offers.OrderedActiveOffers().size() + offers.InactiveOffers().size());
    client->maxSlotsOffer = std::max(client->maxSlotsOffer, all);
    offers.SetCurrentActiveOfferCount(client->maxSlotsOffer);
}

Core::Ref<BaseWindow> Open(const Kind& kind, Core::Callback<void()> onClose, bool queued) {
    switch (kind.type) {
        case BankType::SubscriptionDisposable:
            return OfferWindows::OpenSubscriptionOfferWindow(std::move(onClose), queued);
        case BankType::SimpleOffer:
            return OfferWindows::OpenSimpleSpecialOfferWindow(std::move(onClose), queued);
        case BankType::DoubleSpecialOfferWithSkin:
            return OfferWindows::OpenDoubleSpecialOfferWithSkinWindow(std::move(onClose), queued);
        case BankType::WithImage:
            return OfferWindows::OpenWithImageSpecialOfferWindow(kind.type, std::move(onClose), queued);
        default:
            return OfferWindows::OpenSpecialOfferWindow(kind.type, std::move(onClose), queued);
    }
}

// "offer window subscription": the offer of the kind is made, started and its window opened.
DRIVE_VERB("offer window", "offer window subscription|special|simple|double|withimage [queued]", 1, 2,
           [](Session& session, const Words& words) {
               const auto& kind = KindOf(words[0]);
               const bool queued = words.size() > 1 && words[1] == "queued";
               if (words.size() > 1 && !queued)
                   throw ScriptError("offer window takes 'queued', not '" + words[1] + "'");
               auto offers = Offers();
               auto offer = offers->AddOffer(kind.type);
               if (!offer) throw ScriptError(std::string("no offer of the kind ") + kind.name);
               MakeRoom(*offers);
               session.StepUntil(
                   [&] {
                       return offer && Runs(*offers, *offer) && offer->IsReadyToShow(BaseSpecialOfferController::Now);
                   },
                   session.WaitLimit(), std::string("the ") + kind.name + " offer to run with its art");
               Session* counted = &session;
               const std::string name = std::string("offer-") + kind.name;
               auto window =
                   Open(kind, Core::Callback<void()>::Unowned([counted, name] { counted->CountCall(name); }), queued);
               if (!window) throw ScriptError(std::string("the ") + kind.name + " offer's window did not open");
               session.Step();
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
