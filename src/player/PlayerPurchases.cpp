/*
 * Records purchases in the save document, decides which library version is in force, and tracks
 * the level range in which a shop offer is shown. Most changes follow one path: stop if no
 * document is loaded, alter a sub-record of _localData, then ask for a save, in several cases only
 * when the sub-record reports a change. NotifyCompleteBilling is the entry for a finished purchase
 * and runs the billing and pending-payment steps before it tries the write. The library mode lives
 * in two places, the device preferences and adTestData, so each mode setter updates both.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Rounding.h"
#include "base/fields/Json.h"
#include "device/KeyValueStore.h"
#include "framework/Debug.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/util/TimeUtil.h"
#include "library/core/ConfigurationData.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/purchasing/PurchasingService.h"
#include "net/StoreReceipt.h"
#include "net/analytics/PurchasedProductInfo.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/save/ABTestData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/shop/LevelRangeShowsData.h"

namespace Quorlin::Game {
namespace {

constexpr int PriceDecimals = 2;
// One end at -1 opens the whole range: {10, -1} counts as open, and the player's level is then not
// compared with the 10.
constexpr std::int32_t OpenBound = -1;

/// The store's purchase data inside a receipt: {"Payload": "<json with the purchase data>"}.
struct StorePurchase {
    std::string orderId;
    std::string productId;
    // Replaces a millisecond timestamp in NotifyCompleteBilling without conversion, so it is taken
    // to be in milliseconds too.
    std::int64_t purchaseTime = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, orderId, productId, purchaseTime); }
};

// An unreadable payload is logged and gives the same empty result as a missing one. The caller
// then still records the purchase, only without an order id.
std::optional<StorePurchase> ReadStorePurchase(const std::string& receipt) {
    auto data = StoreReceipt::PurchaseData(receipt);
    // A receipt without the store's purchase data keeps the time of the notice.
    if (!data || data->empty()) return std::nullopt;
    StorePurchase purchase;
    if (!Core::Json::FromJson(*data, purchase)) {
        StoreReceipt::LogUnreadable(receipt);
        return std::nullopt;
    }
    return purchase;
}

bool IsOpen(const BankLibItem::LevelShowRange& range) { return range.min == OpenBound || range.max == OpenBound; }

Device::KeyValueStore& Prefs() { return GameStorageController::Prefs(); }

// Turns a standard exception from the library lookup into a log entry and an empty string, so the
// version getters built on it return "" in that case instead of throwing.
std::string MainLibver() {
    try {
        return ConfigurationData::Instance().Library().MainLibver();
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("Player: ") + error.what());
        return {};
    }
}

}  // namespace

// Purchases.

void Player::NotifyCompleteBilling(const Shared<BankLibItem>& bank, const PurchasedProductInfo& product) {
    if (!bank) return;
    Save::BillingItem item;
    // The device clock is the fallback; the store's own purchase time overwrites it below when the
    // receipt can be read.
    item.timestamp = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    if (!product.Receipt.empty()) {
        if (auto purchase = ReadStorePurchase(product.Receipt)) {
            item.googleOrderId = purchase->orderId;
            item.timestamp = purchase->purchaseTime;
        }
    }
    item.platform = Core::OperatingSystem::ExternalPlatformName();
    item.bankId = bank->id;
    // Rounding to two decimals removes the noise of a binary fraction: a price of 4.99 held as a
    // float widens to about 4.98999977 and is recorded as 4.99.
    item.price = Core::RoundHalfEven(static_cast<double>(bank->usdPrice), PriceDecimals);
    item.priceTargeting = Core::RoundHalfEven(static_cast<double>(bank->priceTargeting), PriceDecimals);
    // The purchase record and the clearing of the pending payment both go into the document before
    // the write below, so one write holds both.
    AddBilling(item);
    ClearPendingPayment(bank->id);
    // The grant is on disk before the store forgets the transaction, so a stop in between
    // neither loses the purchase nor grants it twice. A write that fails (a full disk) keeps the
    // transaction at the store until a later write holds the grant; a stop before that has the
    // store deliver it again to the document on disk, which still waits for it.
    const auto storeId = bank->StoreIdentifier();
    // Listed before the save is tried, because the check after it reads an id that is still in the
    // list as a grant not yet written.
    _unconfirmedGrants.push_back(storeId);
    TryProcessSave();
    if (std::find(_unconfirmedGrants.begin(), _unconfirmedGrants.end(), storeId) != _unconfirmedGrants.end())
        Core::Debug::LogWarning("NotifyCompleteBilling: the grant of " + storeId +
                                " is not on disk yet; the store completes it after the next save");
}

// AddItem decides whether a save is needed, so an item it turns down costs none. SyncManager also
// sends the purchases of the other copy through here when it merges two documents.
void Player::AddBilling(const Save::BillingItem& item) {
    if (_localData && _localData->billing->AddItem(item)) SaveData();
}

// The document and the purchasing service receive the same payment object. The write is tried at
// once here, while a change of state or a clearing leaves it at the save request.
void Player::SetPendingPayment(const Shared<Save::PendingPayment>& payment) {
    if (!_localData) return;
    _localData->billing->SetPendingPayment(payment);
    if (auto service = PurchasingService::Instance()) service->SetPendingPayment(payment);
    SaveData();
    TryProcessSave();
}

// Copies the payment into a new shared object, so later changes to the caller's own record do not
// reach the document.
void Player::SetPendingPayment(const Save::PendingPayment& payment) {
    SetPendingPayment(MakeShared<Save::PendingPayment>(payment));
}

void Player::SetPendingPaymentState(Save::EPaymentState state) {
    if (!_localData) return;
    if (!_localData->billing->SetPendingPaymentState(state))
        QZ_LOG_WARNING("Can't set pendingState, pending payment not exists");
    SaveData();
}

// The document's payment goes only if it belongs to this bank: finishing a purchase of bank 7
// leaves a payment pending for bank 9 in place. The service gets the id in either case.
void Player::ClearPendingPayment(std::int32_t bankId) {
    if (!_localData) return;
    auto& billing = *_localData->billing;
    if (billing.pendingPayment && billing.pendingPayment->bankId == bankId) billing.ClearPendingPayment();
    if (auto service = PurchasingService::Instance()) service->ClearPendingPayment(bankId);
    SaveData();
}

void Player::AddBillingCallbackData(const Save::BillingCallbackData& report) {
    if (_localData && _localData->billing->AddPending(report)) SaveData();
}

// Rebuilds the list from the reports that are not answered, dropping repeats and keeping the order
// of first appearance: pending A, B, A, C with B answered leaves A, C. Reports added while the
// request was under way are not among the answered ones and stay.
void Player::RemoveBillingCallbackData(const std::vector<Save::BillingCallbackData>& answered) {
    if (!_localData) {
        QZ_LOG_WARNING("Can't remove billingData pendingItems is null");
        return;
    }
    std::vector<Save::BillingCallbackData> kept;
    for (const auto& report : _localData->billing->pendingItems) {
        const bool wasAnswered = std::find(answered.begin(), answered.end(), report) != answered.end();
        const bool repeated = std::find(kept.begin(), kept.end(), report) != kept.end();
        if (!wasAnswered && !repeated) kept.push_back(report);
    }
    _localData->billing->pendingItems = std::move(kept);
    SaveData();
}

// Fills each V2 total from its old field only while the V2 one is still zero or less: paid 20 with
// paidV2 0 gives 20, but a paidV2 of 5 stays. Running it again therefore changes nothing. It
// requests no save itself.
void Player::TryMergeDeprecatedBillingData() {
    if (!_localData) return;
    auto& billing = *_localData->billing;
    if (billing.paidV2 <= 0 && billing.paid > 0) billing.paidV2 = billing.paid;
    if (billing.maxV2 <= 0 && billing.max > 0) billing.maxV2 = billing.max;
}

// Library mode.

Player::LibraryMode Player::GetCurrentLibraryMode() const {
    // The preference key outranks the document, so a running AB test is hidden for as long as the
    // key exists.
    if (Prefs().HasKey(HACKED_LIBVER_PLAYER_PREFS_KEY)) return LibraryMode::Hack;
    if (_localData && _localData->adTestData->id != 0) return LibraryMode::Ab;
    return LibraryMode::Main;
}

std::string Player::GetCurrentLibver() const {
    switch (GetCurrentLibraryMode()) {
        case LibraryMode::Main:
            return MainLibver();
        case LibraryMode::Ab:
            // The Ab mode is reported only when a document is loaded, which is why _localData is
            // not checked again here.
            return _localData->adTestData->libver;
        case LibraryMode::Hack:
            return Prefs().GetString(HACKED_LIBVER_PLAYER_PREFS_KEY);
        default:
            return "undef";
    }
}

// An AB test has no influence here: the answer is the preference override if there is one, else
// the main version.
std::string Player::GetInitLibver() const {
    if (Prefs().HasKey(HACKED_INITLIBVER_PLAYER_PREFS_KEY))
        return Prefs().GetString(HACKED_INITLIBVER_PLAYER_PREFS_KEY);
    return MainLibver();
}

// Passes on only what the mode needs; Main ignores every other argument. Mind the order: libver
// comes before abId here, but after it in SetAbLibraryMode.
void Player::SetLibraryMode(LibraryMode mode, const std::string& libver, std::int32_t abId, const std::string& abTrack,
                            const std::string& abName) {
    switch (mode) {
        case LibraryMode::Main:
            return SetMainLibraryMode();
        case LibraryMode::Ab:
            return SetAbLibraryMode(abId, libver, abTrack, abName);
        case LibraryMode::Hack:
            return SetHackLibraryMode(libver);
        default:
            throw std::invalid_argument("invalid library mode");
    }
}

void Player::SetMainLibraryMode() {
    // Both overrides must go, since a leftover version key would keep GetCurrentLibraryMode at
    // Hack whatever the document says.
    Prefs().DeleteKey(HACKED_INITLIBVER_PLAYER_PREFS_KEY);
    Prefs().DeleteKey(HACKED_LIBVER_PLAYER_PREFS_KEY);
    Prefs().Save();
    if (_localData && _localData->adTestData->SetMainMode()) SaveData();
    // Raised last, so a listener that asks for the mode sees the new one. It is raised even if the
    // document reported no change.
    LibraryModeChangedEvent.Raise();
}

void Player::SetAbLibraryMode(std::int32_t abId, const std::string& libver, const std::string& track,
                              const std::string& name) {
    Prefs().DeleteKey(HACKED_INITLIBVER_PLAYER_PREFS_KEY);
    Prefs().DeleteKey(HACKED_LIBVER_PLAYER_PREFS_KEY);
    Prefs().Save();
    if (_localData && _localData->adTestData->SetAbMode(abId, libver, track, name)) SaveData();
    LibraryModeChangedEvent.Raise();
}

// Also sets the document to main mode, so that no AB test is left waiting behind the key. The init
// version key is not touched.
void Player::SetHackLibraryMode(const std::string& libver) {
    Prefs().SetString(HACKED_LIBVER_PLAYER_PREFS_KEY, libver);
    Prefs().Save();
    if (_localData && _localData->adTestData->SetMainMode()) SaveData();
    LibraryModeChangedEvent.Raise();
}

// Offer level ranges.

bool Player::CheckAndUpdateLevelShowRange(const Shared<BankLibItem>& bank) {
    // An offer without ranges is shown at any level, while one with ranges stays hidden until a
    // document supplies the level.
    if (!bank || bank->showRanges.empty()) return true;
    if (!_localData) return false;
    const auto level = static_cast<std::int64_t>(_localData->levels->currentLevelOrder);
    // The first match in list order wins, so an open range placed early hides those after it. With
    // {1, 10} and {11, 20}, level 14 picks the second.
    const auto range = std::find_if(bank->showRanges.begin(), bank->showRanges.end(), [&](const auto& candidate) {
        return IsOpen(candidate) || (candidate.min <= level && level <= candidate.max);
    });
    if (range == bank->showRanges.end()) return false;
    // The record follows the player: an entry stored as {1, 10} moves to {11, 20} at level 14, and
    // a new entry starts with no shows. This method itself requests no save.
    auto& shows = *_localData->LevelRangeShowsData;
    auto known = shows.Find(bank->id);
    if (!known)
        shows.AddNewLevelRangeShowItem(bank->id, range->min, range->max, 0);
    else if (known->currentMin != range->min || known->currentMax != range->max)
        shows.UpdateCurrentMinMax(bank->id, range->min, range->max);
    return true;
}

// Gives an offer without a range record one that already counts a single show. An existing record
// is left alone.
void Player::CheckAndAddNewLevelRangeDataForOldOffer(const Shared<BankLibItem>& bank) {
    if (!bank || bank->showRanges.empty() || !_localData) return;
    auto& shows = *_localData->LevelRangeShowsData;
    if (shows.Find(bank->id)) return;
    const auto level = static_cast<std::int64_t>(_localData->levels->currentLevelOrder);
    const BankLibItem::LevelShowRange* candidate = nullptr;
    // Keeps the last range that does not lie wholly ahead. For {1, 10}, {11, 20}, {21, 30}, level
    // 14 gives {11, 20}, and level 35 gives {21, 30} although it has been passed.
    for (const auto& range : bank->showRanges) {
        const bool closedAhead = !IsOpen(range) && range.min > level;
        if (!closedAhead) candidate = &range;
    }
    if (candidate && !IsOpen(*candidate)) {
        shows.AddNewLevelRangeShowItem(bank->id, candidate->min, candidate->max, 1);
        return;
    }
    // Reached when every range lies ahead or the candidate is open. The lowest min wins, and the
    // later range on a tie: level 5 with {10, 20} and {30, 40} records {10, 20}.
    const BankLibItem::LevelShowRange* lowest = &bank->showRanges.front();
    for (const auto& range : bank->showRanges)
        if (range.min <= lowest->min) lowest = &range;
    shows.AddNewLevelRangeShowItem(bank->id, lowest->min, lowest->max, 1);
}

// The -1 means that no document is loaded, not a number of shows.
std::int32_t Player::GetLevelShowRangeItemLimitShows(std::int32_t bankId) const {
    return _localData ? _localData->LevelRangeShowsData->GetBankShows(bankId) : -1;
}

void Player::AddShowToLevelShowRangeItem(std::int32_t bankId) {
    if (!_localData) return;
    _localData->LevelRangeShowsData->UpdateRangeShowItemShowCount(bankId);
    SaveData();
}

// Shifts add up: 60 and then 30 seconds move timeHack by 90. The ads controller is told after the
// new total is in place.
void Player::AddTimeHack(std::int32_t seconds) {
    if (!_localData) return;
    _localData->timeHack += seconds;
    SaveData();
    if (_ads) _ads->TimeHackDelayedResetShowCounts();
}

}  // namespace Quorlin::Game
