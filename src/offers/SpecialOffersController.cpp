/*
 * Runs the player's special offers: `_offersByType` holds them all, and two further lists sort
 * them into running and inactive. ReloadData brings the save document, Init makes the offers from
 * it, and StartUp does the first sorting once a server time is known. From then on Update ends
 * expired offers and fills free slots. The offers keep their own saved entries, so the document
 * itself is let go once they are made.
 */
#include "offers/SpecialOffersController.h"

#include <algorithm>

#include "framework/online/InternetChecker.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "library/records/shop/BankTypeLibItem.h"
#include "net/server/PingController.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOfferControllerFactory.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game {
namespace {

// Zero stands for a time not known yet; Init and Update test for it before they start anything.
std::int32_t ServerNow() { return PingController::Instance()->ApproximateServerTimeSec(); }

bool Online() { return Core::InternetChecker::IsConnectionAvailable(); }

}  // namespace

SpecialOffersController::SpecialOffersController() : _currentActiveOfferCount(MaxSlots()) {}

SpecialOffersController::~SpecialOffersController() = default;

const std::vector<BankType>& SpecialOffersController::SupportedOfferTypes() {
    static const std::vector<BankType> types{BankType::MoneyBox, BankType::NpcSkinConversion,
                                             BankType::NpcSkinConversionAds, BankType::AFK};
    return types;
}

// Gives 0 when the library or its client settings are missing. It is never negative, which
// std::clamp below relies on, as its upper bound must not lie under the lower one.
std::int32_t SpecialOffersController::MaxSlots() {
    auto control = ControlLibrary::Instance();
    const auto& client = control ? control->Client() : Shared<ControlClient>();
    return client ? std::max(0, client->maxSlotsOffer) : 0;
}

// Lowering the count ends nothing by itself: Update merely stops filling slots. With 3 offers
// running and a count of 1, all 3 go on, and a new one starts only when the list is empty, unless
// a start-up sorting trims it first.
void SpecialOffersController::SetCurrentActiveOfferCount(std::int32_t count) {
    _currentActiveOfferCount = std::clamp(count, 0, MaxSlots());
}

// Life cycle.

void SpecialOffersController::ReloadData(const Shared<Save::PlayerData>& data) {
    if (!data) return;
    _playerSpecialOffersData = data->specialOfferData;
    _playerSpecialOffersData->FixVersion();
    // With no offers made yet, the document is kept for CreateOffer to read during Init.
    if (_offersByType.empty()) return;
    // The document was replaced (a sync took another device's copy): every offer follows its new
    // entry, and the running list is rebuilt from it at the next check, as at a start.
    for (const auto& [type, offer] : _offersByType) offer->Rebind(_playerSpecialOffersData->GetOffer(type));
    _playerSpecialOffersData.Reset();
    _orderedActiveOffers.clear();
    _inactiveOffers.clear();
    for (const auto& [type, offer] : _offersByType) _inactiveOffers.push_back(offer);
    // Together these make the next Update run a full pass, with StartUp in it if the server time
    // is known.
    _started = false;
    _skipFrameCount = 0;
}

// ReloadData has to come first, or the offers are made over blank entries. The lists are only
// appended to, so Clear must come before a second call. A slot count set earlier is replaced here.
void SpecialOffersController::Init() {
    _currentActiveOfferCount = MaxSlots();
    for (const auto type : SupportedOfferTypes()) CreateOffer(type);
    _playerSpecialOffersData.Reset();
    for (const auto& [type, offer] : _offersByType) _inactiveOffers.push_back(offer);
    const std::int32_t t = ServerNow();
    if (t != 0) StartUp(t);
    _skipFrameCount = 0;
    Update();
    ActivateTimer();
}

void SpecialOffersController::CreateOffer(BankType offerType) {
    auto data = _playerSpecialOffersData ? _playerSpecialOffersData->GetOffer(offerType)
                                         : MakeShared<Save::SpecialOfferItem>(offerType);
    auto offer = SpecialOfferControllerFactory::CreateSpecialOfferController(offerType, data);
    offer->SetOwner(Ref<SpecialOffersController>(this));
    // Until the start-up check has a server time, the offers show what their entries name.
    offer->Rebind({});
    _offersByType.emplace_back(offerType, offer);
}

// The start-up check needs a server time: with the clock at 0 it would wipe every entry and end
// every running offer, so it waits for the first answer that brings one.
void SpecialOffersController::StartUp(std::int32_t timeStamp) {
    for (const auto& [type, offer] : _offersByType) offer->Init(timeStamp);
    UpdateActiveAndInactiveOffers(timeStamp);
    // Comes last because it reads the running list that the sorting has just built.
    UpdateLevelRangeInfoInActiveOffers();
    _started = true;
}

// Also readies the object for another ReloadData and Init: with `_offersByType` empty, the next
// document is kept again.
void SpecialOffersController::Clear() {
    DeactivateTimer();
    for (const auto& [type, offer] : _offersByType) offer->Dispose();
    _offersByType.clear();
    _orderedActiveOffers.clear();
    _inactiveOffers.clear();
    _playerSpecialOffersData.Reset();
    _started = false;
}

void SpecialOffersController::Dispose() { Clear(); }

void SpecialOffersController::ActivateTimer() {
    if (_isTimerActive) return;
    Core::Juggler::AddUpdateHandler(Ref<Core::IUpdateHandler>(this));
    _isTimerActive = true;
}

void SpecialOffersController::DeactivateTimer() {
    if (!_isTimerActive) return;
    Core::Juggler::RemoveUpdateHandler(Ref<Core::IUpdateHandler>(this));
    _isTimerActive = false;
}

void SpecialOffersController::SaveState() { DispatchInternalDataChanged(); }

// The sorting at start.

bool SpecialOffersController::CanBeMovedToActive(const BaseSpecialOfferController& offer,
                                                 std::int32_t timeStamp) const {
    // The connection counts only for entering the running list. CheckDeactivations asks IsActive
    // alone, so going offline later ends no offer.
    return offer.IsActive(timeStamp) && Online();
}

// Only this offer's own `incompatibility` list is read, so a ban works one way: if A names B, A
// cannot join while B runs, but B can join A. An offer without a type record is never allowed.
bool SpecialOffersController::TestOfferActivityAllowed(const BaseSpecialOfferController& offer) const {
    const auto& typeItem = offer.TypeItem();
    if (!typeItem) return false;
    if (typeItem->incompatibility.empty()) return true;
    for (const auto& active : _orderedActiveOffers)
        if (std::find(typeItem->incompatibility.begin(), typeItem->incompatibility.end(), active->Type()) !=
            typeItem->incompatibility.end())
            return false;
    return true;
}

// Equal offers keep their order, so a newly started one stays behind those already running.
void SpecialOffersController::SortActiveOffers() {
    std::stable_sort(_orderedActiveOffers.begin(), _orderedActiveOffers.end(),
                     [](const Shared<BaseSpecialOfferController>& a, const Shared<BaseSpecialOfferController>& b) {
                         return BaseSpecialOfferController::CompareByActiveOrder(*a, *b) < 0;
                     });
}

void SpecialOffersController::UpdateActiveAndInactiveOffers(std::int32_t timeStamp) {
    _orderedActiveOffers.clear();
    for (const auto& [type, offer] : _offersByType) {
        if (CanBeMovedToActive(*offer, timeStamp))
            _orderedActiveOffers.push_back(offer);
        else
            offer->CheckMissedOffer();
    }
    SortActiveOffers();
    // Going from the back tests the offer lowest in the order first, and an erase shifts no index
    // still to be visited. If A and B ban each other and A stands first, B is ended and A then
    // passes.
    for (auto i = _orderedActiveOffers.size(); i-- > 0;) {
        if (TestOfferActivityAllowed(*_orderedActiveOffers[i])) continue;
        _orderedActiveOffers[i]->ForceDeactivation(timeStamp);
        _orderedActiveOffers.erase(_orderedActiveOffers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // With 4 offers left and 2 slots, the last two in the order are ended.
    while (_orderedActiveOffers.size() > static_cast<std::size_t>(_currentActiveOfferCount)) {
        _orderedActiveOffers.back()->ForceDeactivation(timeStamp);
        _orderedActiveOffers.pop_back();
    }
    // Rebuilt from the full set, so that each offer is in exactly one of the two lists.
    _inactiveOffers.clear();
    for (const auto& [type, offer] : _offersByType)
        if (std::find(_orderedActiveOffers.begin(), _orderedActiveOffers.end(), offer) == _orderedActiveOffers.end())
            _inactiveOffers.push_back(offer);
}

void SpecialOffersController::UpdateLevelRangeInfoInActiveOffers() {
    auto player = Player::Instance();
    if (!player) return;
    for (const auto& offer : _orderedActiveOffers) {
        const auto& item = offer->CurrentMainBankItem();
        if (item && !item->showRanges.empty()) player->CheckAndAddNewLevelRangeDataForOldOffer(item);
    }
}

// The per-frame step.

void SpecialOffersController::Update() {
    const std::int32_t t = ServerNow();
    // From 59, the next 59 calls count down to 0 and return; the 60th reaches -1 and does the
    // work.
    if (--_skipFrameCount >= 0) return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    if (t == 0) return;
    if (!_started) StartUp(t);
    // Runs before the filling, so a slot freed in this pass can be taken in the same pass.
    CheckDeactivations(t);
    if (_orderedActiveOffers.size() < static_cast<std::size_t>(_currentActiveOfferCount) && Online())
        TryActivateNewOffers(t);
    InitBundles();
}

// Ends at most one offer per pass, because the erase invalidates the iterator. If two run out
// together, the second leaves the list one pass later.
void SpecialOffersController::CheckDeactivations(std::int32_t timeStamp) {
    for (auto it = _orderedActiveOffers.begin(); it != _orderedActiveOffers.end(); ++it) {
        auto offer = *it;
        if (offer->IsActive(timeStamp)) continue;
        _orderedActiveOffers.erase(it);
        _inactiveOffers.push_back(offer);
        if (!offer->IsBought()) offer->ReportMissed();
        return;
    }
}

// The first loop only finds out whether something can start and stops at the first offer that can,
// so the ones after it are not prepared for nothing. If none can, there is no sort and no save.
// The second loop does the moving.
void SpecialOffersController::TryActivateNewOffers(std::int32_t timeStamp) {
    bool found = false;
    for (const auto& offer : _inactiveOffers) {
        if (!TestOfferActivityAllowed(*offer)) continue;
        if (CanBeMovedToActive(*offer, timeStamp)) {
            found = true;
            break;
        }
        offer->TryPrepareForActivation(timeStamp);
        if (offer->IsReadyForActivation()) {
            found = true;
            break;
        }
    }
    if (!found) return;
    std::size_t i = 0;
    while (_orderedActiveOffers.size() < static_cast<std::size_t>(_currentActiveOfferCount) &&
           i < _inactiveOffers.size()) {
        auto offer = _inactiveOffers[i];
        const bool prepared = offer->IsReadyForActivation();
        // The ban is tested again because an offer moved in an earlier round may now block this
        // one.
        if ((!prepared && !CanBeMovedToActive(*offer, timeStamp)) || !TestOfferActivityAllowed(*offer)) {
            ++i;
            continue;
        }
        if (prepared) offer->ActivatePrepared(timeStamp);
        // The index stays as it is, since the next offer slides into this place: after moving 1,
        // the former 2 is at 1.
        _inactiveOffers.erase(_inactiveOffers.begin() + static_cast<std::ptrdiff_t>(i));
        _orderedActiveOffers.push_back(offer);
        // Raised before the sort, so a handler finds the offer at the end of the running list.
        OfferReactivatedEvent.Raise(Ref<BaseSpecialOfferController>(offer));
    }
    SortActiveOffers();
    SaveState();
}

void SpecialOffersController::InitBundles() {
    // Requests only: nothing waits for the art.
    const auto active = _orderedActiveOffers;
    // Walks a copy, so the loop stays valid even if the running list changes during a call.
    for (const auto& offer : active) offer->InitBundle();
}

Ref<BaseSpecialOfferController> SpecialOffersController::AddOffer(BankType offerType) {
    if (auto known = GetOffer(offerType)) return known;
    auto player = Player::Instance();
    // Init let go of the document, so it is fetched from the player for CreateOffer and dropped
    // again afterwards.
    if (player && player->GetData()) _playerSpecialOffersData = player->GetData()->specialOfferData;
    CreateOffer(offerType);
    _playerSpecialOffersData.Reset();
    auto offer = _offersByType.back().second;
    _inactiveOffers.push_back(offer);
    // Before the start-up this is left to StartUp, which initialises every offer in
    // `_offersByType`.
    if (_started) offer->Init(ServerNow());
    return offer;
}

// Queries.

Ref<BaseSpecialOfferController> SpecialOffersController::GetOffer(BankType offerType) const {
    for (const auto& [type, offer] : _offersByType)
        if (type == offerType) return offer;
    return {};
}

std::vector<BankType> SpecialOffersController::activeOfferTypes() const {
    std::vector<BankType> types;
    for (const auto& offer : _orderedActiveOffers) {
        const auto& item = offer->CurrentMainBankItem();
        // The offer's own type fills in for a missing main item, so the result keeps one element
        // per running offer.
        types.push_back(item ? item->type : offer->Type());
    }
    return types;
}

namespace {

std::vector<SpecialOffersController::DataBankIds> IdsOf(const std::vector<Shared<BaseSpecialOfferController>>& offers) {
    std::vector<SpecialOffersController::DataBankIds> ids;
    for (const auto& offer : offers) {
        const auto& item = offer->CurrentMainBankItem();
        // Skipped offers leave no gap, so an index in the result need not match the index in the
        // offer list.
        if (!item || !offer->Data()) continue;
        ids.push_back({item->id, offer->Data()->bankIds});
    }
    return ids;
}

}  // namespace

std::vector<SpecialOffersController::DataBankIds> SpecialOffersController::ActiveOfferIds() const {
    return IdsOf(_orderedActiveOffers);
}

std::vector<SpecialOffersController::DataBankIds> SpecialOffersController::InactiveOffersIds() const {
    return IdsOf(_inactiveOffers);
}

DropDataList SpecialOffersController::AutoBuyBankItemForPendingPurchase(const Shared<BankLibItem>& bankItem) {
    if (!bankItem) return {};
    // The lookup covers inactive offers too, so a late purchase still reaches its offer after that
    // has ended.
    if (auto offer = GetOffer(bankItem->type)) return offer->AutoBuyBankItemForPendingPurchase(bankItem);
    return bankItem->drop;
}

}  // namespace Quorlin::Game
