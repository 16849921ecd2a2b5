/*
 * Grants rewards by passing each part to the controller that keeps it. Money and lives have a real
 * and a fake amount: the real one changes at once, the fake one either right after it
 * (ApplyInstantDrop) or part by part (ApplyAnimatedDrop, then ApplyDropPart with the returned id).
 * A transaction holds what is still to come and is closed when nothing countable is left.
 * ApplyToDocument makes the real grant alone, on a given save document. The other grants need Init
 * first.
 */
#include "player/controllers/DropController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/text/Format.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/EconomyPorts.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/NpcController.h"

namespace Quorlin::Game {
namespace {

constexpr std::int32_t kDropSecondsPerMinute = 60;

/// The decor skin record of a reward and its decor; both empty when either is missing from the
/// library, which is a fault of the reward's data: there is nothing to grant.
std::pair<Shared<DecorSkinLibItem>, Shared<DecorLibItem>> DecorSkin(std::int32_t skinId) {
    // Callers need to test only the decor: whenever it is set, the skin is set too.
    auto library = DecorSkinLibrary::Instance();
    auto skin = library ? library->GetItem(skinId) : Shared<DecorSkinLibItem>();
    auto decor = skin ? skin->Decor() : Shared<DecorLibItem>();
    if (!decor) return {};
    return {skin, decor};
}

}  // namespace

// Only money, boosts and lives keep a transaction open. With money 100 of which 40 is still
// undelivered it stays open; at 0 everywhere it is complete. Skins and infinite lives are not
// looked at.
bool DropTransaction::IsCompleted() const {
    auto empty = [](const auto& item) { return item->value == 0; };
    return std::all_of(_drops.money.begin(), _drops.money.end(), empty) &&
           std::all_of(_drops.boosts.begin(), _drops.boosts.end(), empty) &&
           (!_drops.lives || _drops.lives->value == 0);
}

DropController::DropController() = default;
DropController::~DropController() = default;

// Lets go of the controllers without disposing them; they belong to the player as well.
void DropController::Clear() {
    _moneyController.Reset();
    _livesController.Reset();
    _decorController.Reset();
    _boostsController.Reset();
    _npcController.Reset();
}

// The player must already have its controllers, since their pointers are taken here once.
void DropController::Init() {
    auto player = Player::Instance();
    _moneyController = player->Money();
    _livesController = player->Lives();
    _decorController = player->Decor();
    _boostsController = player->Boosts();
    _npcController = player->Npc();
}

// Works through temporary controllers bound to the given document, so the running player's
// controllers are not touched. They get ReloadData but no Init. Skins become owned without being
// put on, which also keeps the scene out of it, and fake amounts are left alone. An empty document
// is ignored.
void DropController::ApplyToDocument(const Drops& drops, const Shared<Save::PlayerData>& data) {
    if (!data) return;
    auto money = MakeShared<MoneyController>();
    auto lives = MakeShared<LiveController>();
    auto decor = MakeShared<DecorController>();
    auto boosts = MakeShared<BoostsController>();
    auto npc = MakeShared<NpcController>();
    const std::initializer_list<Shared<PlayerSubcontroller>> controllers{money, lives, decor, boosts, npc};
    for (const auto& controller : controllers) controller->ReloadData(data);
    DropController grant;
    grant._moneyController = money;
    grant._livesController = lives;
    grant._decorController = decor;
    grant._boostsController = boosts;
    grant._npcController = npc;
    // Disposed also when the grant fails: the lives controller may have started its timer.
    try {
        grant.ApplyRealDrops(drops, false, false);
    } catch (...) {
        for (const auto& controller : controllers) controller->Dispose();
        throw;
    }
    for (const auto& controller : controllers) controller->Dispose();
}

void DropController::ApplyInstantDrop(const Drops& drops) {
    ApplyRealDrops(drops, true, true);
    ApplyFakeDrops(drops);
}

void DropController::ApplyRealDrops(const Drops& drops, bool putOnDecorSkins, bool putOnWardrobeSkins) {
    for (const auto& money : drops.money) _moneyController->ChangeRealMoneyData(money->id, money->value);
    if (drops.lives) _livesController->ChangeRealLivesData(drops.lives->value, false);
    // The reward counts minutes and the controller takes seconds: a value of 30 adds 1800.
    if (drops.infiniteLives) _livesController->AddInfiniteLives(drops.infiniteLives->value * kDropSecondsPerMinute);
    // Raised for every grant, also one without lives.
    _livesController->OnFakeChanged.Raise();
    GrantDecorSkins(drops, putOnDecorSkins);
    // Boosts have no fake amount, so their counts are announced here even when the reward is
    // animated.
    for (const auto& boost : drops.boosts) _boostsController->ChangeBoostData(boost->id, boost->value, true);
    GrantWardrobeSkins(drops, putOnWardrobeSkins);
}

void DropController::GrantDecorSkins(const Drops& drops, bool putOn) {
    for (const auto& item : drops.decorSkins) {
        auto [skin, decor] = DecorSkin(item->id);
        if (!decor) continue;
        _decorController->AddSkin(decor->scenePath, skin->systemId);
        if (!putOn) continue;
        // The choice is stored before the scene is tried, because TrySetDecorFromDrop returns
        // without storing it when no location is loaded or the decor is not in it.
        _decorController->SetState(decor->scenePath, skin->systemId);
        _decorController->TrySetDecorFromDrop(skin);
    }
}

void DropController::GrantWardrobeSkins(const Drops& drops, bool putOn) {
    auto library = NpcSkinLibrary::Instance();
    // Lists each character once, so two skins for the same one lead to a single scene update after
    // all skins are set. Without `putOn` the list stays empty and the scene is left as it is.
    std::vector<std::int32_t> dressed;
    for (const auto& item : drops.wardrobeSkins) {
        auto skin = library ? library->GetItem(item->id) : Shared<NpcSkinLibItem>();
        if (!skin) continue;
        _npcController->AddPaidSkin(skin->npc, skin->id);
        if (!putOn) continue;
        _npcController->SetSkin(skin->npc, skin->id);
        if (std::find(dressed.begin(), dressed.end(), skin->npc) == dressed.end()) dressed.push_back(skin->npc);
    }
    auto location = EconomyPorts::Location;
    if (!location) return;
    for (std::int32_t npcId : dressed) location->UpdateSkins(npcId);
}

void DropController::ApplyFakeDrops(const Drops& drops) {
    for (const auto& money : drops.money) _moneyController->ChangeFakeMoneyData(money->id, money->value);
    if (drops.lives) _livesController->ChangeFakeLivesData(drops.lives->value, false);
}

// The real grant does not wait for the animation, so parts that never arrive cost the player
// nothing. The transaction gets its own copy because it is worked down part by part; the caller's
// reward stays whole. The returned id belongs in each later ApplyDropPart call.
std::int32_t DropController::ApplyAnimatedDrop(const Drops& drops) {
    // Earlier flights land first, so their parts are applied before this grant.
    if (auto flights = PlayerPorts::RewardFlights) flights->CompleteRunningFlights();
    ApplyRealDrops(drops, true, true);
    return _transactions.Open(drops.Clone())->Id();
}

// The part is applied even when its transaction is no longer found; only the bookkeeping is
// skipped then. An unknown part type throws before anything is deducted.
void DropController::ApplyDropPart(const DropItem& part, std::int32_t transactionId) {
    auto transaction = _transactions.Find(transactionId);
    ApplyDropItem(part);
    if (!transaction) return;
    transaction->DeductPart(part);
    if (transaction->IsCompleted()) CloseTransaction(transaction);
}

void DropController::ApplyDropItem(const DropItem& part) {
    switch (part.type) {
        case DropItem::CURRENCY_DROP:
            _moneyController->ChangeFakeMoneyData(part.id, part.value);
            break;
        case DropItem::LIVES_DROP:
            _livesController->ChangeFakeLivesData(part.value, false);
            break;
        case DropItem::INFINITE_LIVES_DROP:
            // The time was added in full by ApplyRealDrops, so only the display's listeners are
            // told.
            _livesController->OnFakeChanged.Raise();
            break;
        case DropItem::DECOR_SKIN: {
            auto [skin, decor] = DecorSkin(part.id);
            // Normally a repeat of the real grant, which AddSkin ignores for a variant already
            // owned.
            if (decor) _decorController->AddSkin(decor->scenePath, skin->systemId);
            break;
        }
        // Nothing to do on arrival: boosts and wardrobe skins were granted in ApplyRealDrops.
        // These types are listed so that they do not reach the throw below.
        case DropItem::BOOST_DROP:
        case DropItem::WARDROBE_SKIN:
        case DropItem::UNLIMITED_BOOST_DROP:
        case DropItem::CATEGORY_TICKETS:
            break;
        default:
            throw std::invalid_argument(Core::Format("Unknown type - {0}", part.type));
    }
}

void DropController::CloseTransaction(const Shared<DropTransaction>& transaction) {
    // The fake amounts are synchronised only when Close reports success, so a refused close has no
    // further effect.
    if (!_transactions.Close(transaction)) return;
    if (auto player = Player::Instance()) player->SyncControllersFakeDatas();
}

}  // namespace Quorlin::Game
