/*
 * Runs one special offer through its life: prepare an item, activate it, show it until it is
 * bought or expires, then wait out a cooldown. The saved entry in _data holds the stamps, counts
 * and marks, while _currentMainBankItem and the values copied from it are derived from the saved
 * bankId. Init or Rebind must therefore load that item before the state can be asked for.
 * TryPrepareForActivation comes before ActivatePrepared, which starts the new run and its art
 * loading. Times are in seconds, and the order of beginShowTime and beginBuyTime tells a running
 * offer from a bought one.
 */
#include "offers/BaseSpecialOfferController.h"

#include <algorithm>

#include "base/Enum.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/BankTypeLibItem.h"
#include "library/records/shop/BankTypeLibrary.h"
#include "library/records/shop/MarketLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/server/PingController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/save/shop/SpecialOfferData.h"

namespace Quorlin::Game {

using Save::SpecialOfferItem;
using Counter = Save::SpecialOfferItem::CounterType;

// Looks up the type record but no bank item; Init does that. The data must not be null, as later
// methods dereference it without a test.
BaseSpecialOfferController::BaseSpecialOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data)
    : _type(type), _data(std::move(data)) {
    if (auto types = BankTypeLibrary::Instance()) _typeItem = types->GetItem(_type);
}

BaseSpecialOfferController::~BaseSpecialOfferController() = default;

std::int32_t BaseSpecialOfferController::ServerNow() { return PingController::Instance()->ApproximateServerTimeSec(); }

// Just the marker Now is replaced by server time; another stamp is used as given, so the state can
// be asked for at a chosen moment.
std::int32_t BaseSpecialOfferController::Resolve(std::int32_t timeStamp) {
    return timeStamp == Now ? ServerNow() : timeStamp;
}

Core::Shared<BankLibItem> BaseSpecialOfferController::FindBankItem(std::int32_t id) {
    // Id 0 stands for "no item" in the saved data, so it never reaches the library.
    if (id == 0) return {};
    auto bank = BankLibrary::Instance();
    return bank ? bank->GetItem(id) : Core::Shared<BankLibItem>();
}

void BaseSpecialOfferController::SetCurrentMainBankItem(Core::Shared<BankLibItem> item) {
    // Compares pointers, not ids. Setting the same record again keeps the copied values as they
    // are.
    if (item.Get() == _currentMainBankItem.Get()) return;
    _currentMainBankItem = std::move(item);
    // An empty item leaves the copied values of the last one in place, so IsActive has to test the
    // pointer before it uses them.
    if (!_currentMainBankItem) return;
    _currentDuration = _currentMainBankItem->duration;
    _currentOrder = _currentMainBankItem->sequence;
    _currentAfterBuyCooldown = _currentMainBankItem->cdShop;
    _currentAfterShowCooldown = _currentMainBankItem->cdTimeout;
    _currentCountDays = _currentMainBankItem->countDays;
}

// Start and life cycle.

void BaseSpecialOfferController::Init(std::int32_t timeStamp) {
    // Runs before LoadFromData, so a wiped entry yields no current item instead of a broken one.
    if (!TestDataIsConsistent(timeStamp)) {
        // Offline the entry may only look wrong because of a stale clock: it stays.
        if (Core::InternetChecker::IsConnectionAvailable()) ResetDataConsistency();
        SaveState();
    }
    LoadFromData();
}

void BaseSpecialOfferController::Rebind(Core::Shared<Save::SpecialOfferItem> data) {
    if (data) _data = std::move(data);
    if (auto types = BankTypeLibrary::Instance()) _typeItem = types->GetItem(_type);
    _preparedMainBankItem = {};
    const auto* before = _currentMainBankItem.Get();
    // Compared by id later, because reloading the records may replace the object behind the old
    // pointer.
    const std::int32_t beforeId = before ? before->id : 0;
    // Cleared so that SetCurrentMainBankItem copies the values afresh even if the library returns
    // the same record; its pointer test would otherwise skip them.
    _currentMainBankItem = {};
    ReloadRecords();
    LoadFromData();
    // Art loaded for another item is not this item's art.
    const std::int32_t afterId = _currentMainBankItem ? _currentMainBankItem->id : 0;
    if (afterId != beforeId) {
        _mainFactoryGot = false;
        _mainFactoryPreloaded = false;
    }
}

void BaseSpecialOfferController::Dispose() { _isDisposed = true; }

// The stamp is compared as given, without Resolve, so it has to be a real time. At 1000 a
// beginShowTime of 1000 passes and 1001 fails. With bankId 0 the times are not looked at, but the
// ids in bankIds are still checked.
bool BaseSpecialOfferController::TestDataIsConsistent(std::int32_t timeStamp) {
    const auto& data = *_data;
    if (data.bankId != 0) {
        auto item = FindBankItem(data.bankId);
        if (!item || item->type != _type) return false;
        // A stamp equal to now is consistent: a restart within the second of an activation or a
        // purchase keeps it.
        if (data.beginShowTime == 0 || data.beginShowTime > timeStamp) return false;
        if (data.beginBuyTime > timeStamp) return false;
    }
    for (const auto id : data.bankIds) {
        auto item = FindBankItem(id);
        if (!item || item->type != _type) return false;
    }
    return true;
}

// The bought and shown counts are left alone, so a wiped entry does not give the player fresh
// purchase limits.
void BaseSpecialOfferController::ResetDataConsistency() {
    auto& data = *_data;
    data.bankId = 0;
    data.bankIds.clear();
    data.windowShowed = false;
    data.crystalsInMoneyBox = 0;
    data.prevCrystalsInMoneyBox = 0;
    data.marketId = 0;
    data.beginShowTime = 0;
    data.beginBuyTime = 0;
    data.windowShowedInCurrentCondition = false;
}

void BaseSpecialOfferController::LoadFromData() { SetCurrentMainBankItem(FindBankItem(_data->bankId)); }

// State.

bool BaseSpecialOfferController::IsActive(std::int32_t timeStamp) const {
    if (!_currentMainBankItem) return false;
    const auto& data = *_data;
    // Once a multi-day offer is bought, the clock no longer matters: it stays active until the
    // reward counter reaches the number of days.
    if (_currentCountDays > 0 && data.beginBuyTime != 0) return data.dailyRewardCounter < _currentCountDays;
    const std::int32_t t = Resolve(timeStamp);
    // The end is exclusive: shown at 1000 for 600 seconds, it is active at 1599 and over at 1600.
    // A purchase in the same second as the start already ends it, in agreement with IsBought.
    return data.beginBuyTime < data.beginShowTime && t < data.beginShowTime + _currentDuration;
}

bool BaseSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) {
    // A ready bundle is not enough: the atlases must be preloaded too.
    return IsActive(timeStamp) && _factory && _factory->BundleIsReady() && _mainFactoryPreloaded;
}

bool BaseSpecialOfferController::IsReadyForActivation() const { return static_cast<bool>(_preparedMainBankItem); }

void BaseSpecialOfferController::TryPrepareForActivation(std::int32_t timeStamp) {
    const std::int32_t t = Resolve(timeStamp);
    if (_currentMainBankItem) {
        const auto& data = *_data;
        // An unbought run waits for its duration plus the show cooldown, a bought one for the buy
        // cooldown from the purchase. Shown at 1000 with duration 600 and cooldown 300, the next
        // may be prepared from 1900; bought at 1200 with cooldown 500, from 1700.
        const std::int32_t next = data.beginBuyTime < data.beginShowTime
                                      ? data.beginShowTime + _currentDuration + _currentAfterShowCooldown
                                      : data.beginBuyTime + _currentAfterBuyCooldown;
        if (t < next) {
            // Still cooling down: an item prepared earlier is dropped, so ActivatePrepared has
            // nothing to start.
            _preparedMainBankItem = {};
            return;
        }
    }
    _preparedMainBankItem = PrepareNextMainBankItemForActivation();
}

void BaseSpecialOfferController::ActivatePrepared(std::int32_t timeStamp) {
    if (!_preparedMainBankItem) return;
    const std::int32_t t = Resolve(timeStamp);
    // Must be cleared before preloading starts, or LoadCurrentAssetFactory would answer with the
    // last run's factory.
    _mainFactoryGot = false;
    _mainFactoryPreloaded = false;
    auto& data = *_data;
    data.windowShowed = false;
    // The mark belongs to the run that ended: a new run is reported missed again when it ends.
    data.wasMissed = false;
    data.beginShowTime = t;
    // Zero lies before the new start, which marks the run as unbought for IsActive.
    data.beginBuyTime = 0;
    data.bankId = _preparedMainBankItem->id;
    // The prepared item is used up: a later pass must prepare afresh, past cooldown and limits.
    auto prepared = std::move(_preparedMainBankItem);
    _preparedMainBankItem = {};
    // Has to come before the next two calls: preloading takes its bundle, and the show count its
    // ranges, from the current item.
    SetCurrentMainBankItem(prepared);
    StartCurrentBundlePreloading({});
    AddShowCount();
    ReturnToFullBuyCount();
}

void BaseSpecialOfferController::AddShowCount() {
    if (!_currentMainBankItem) return;
    // Items with show ranges are counted by the player, the others in the saved entry. CheckLimits
    // reads from the same two places, so the split must stay the same in both.
    if (!_currentMainBankItem->showRanges.empty()) {
        if (auto player = Player::Instance()) player->AddShowToLevelShowRangeItem(_currentMainBankItem->id);
        return;
    }
    SpecialOfferItem::ChangeItemBuyOrShowCount(_data->boughtBankItems, _data->bankId, Counter::Show, 1, true);
}

void BaseSpecialOfferController::ForceDeactivation(std::int32_t timeStamp) {
    const std::int32_t t = Resolve(timeStamp);
    // Moves the start back so that an unbought run is past both its duration and its cooldown. At
    // 2000 with 600 and 300 the start becomes 1100: the offer ended at 1700, and the next may be
    // prepared at once.
    _data->beginShowTime = t - _currentDuration - _currentAfterShowCooldown;
    SaveState();
}

void BaseSpecialOfferController::CheckMissedOffer() {
    auto& data = *_data;
    // A mark on a running offer is out of date, so it is removed and the end of this run can be
    // reported.
    if (IsActive(Now)) {
        if (!data.wasMissed) return;
        data.wasMissed = false;
        SaveState();
        return;
    }
    // A bought run is not a missed one, and the saved mark keeps a run from being reported twice.
    if (!_currentMainBankItem || IsBought() || data.wasMissed) return;
    ReportMissed();
}

void BaseSpecialOfferController::ReportMissed() {
    GameAnalyticsController::LogOfferActivityEvent({}, static_cast<std::int32_t>(_type),
                                                   IsAdsOffer() ? "bank_miss_ads" : "bank_miss",
                                                   _currentMainBankItem ? _currentMainBankItem->id : 0);
    // Saved at once: a start that ends before the next save would report the same run again.
    _data->wasMissed = true;
    SaveState();
}

std::int32_t BaseSpecialOfferController::GetLeftTime(std::int32_t timeStamp) const {
    const std::int32_t t = Resolve(timeStamp);
    const auto& data = *_data;
    // Summed in 64 bits, because a stamp near the 32-bit limit plus a duration would overflow. For
    // a start at 1000 and duration 600, 1200 leaves 400 seconds and 1700 leaves 0, not -100. A
    // bought multi-day offer counts its days from the purchase instead.
    const std::int64_t end = _currentCountDays > 0 && data.beginBuyTime > 0
                                 ? std::int64_t{data.beginBuyTime} + std::int64_t{_currentCountDays} * SECONDS_PER_DAY
                                 : std::int64_t{data.beginShowTime} + _currentDuration;
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, end - t));
}

bool BaseSpecialOfferController::IsBought() const {
    const auto& data = *_data;
    // Equality counts as bought, since PurchaseStamp may return exactly the start of the run.
    return data.beginShowTime != 0 && data.beginBuyTime != 0 && data.beginBuyTime >= data.beginShowTime;
}

// ActivatePrepared clears this flag, so it speaks of the current run; it is set when the window
// closes, not when it opens.
bool BaseSpecialOfferController::IsShowedEver() const { return _data->windowShowed; }

std::int32_t BaseSpecialOfferController::TimePassedFromBeginning() const {
    // Without a start the difference below would be the whole timestamp.
    if (_data->beginShowTime == 0) return 0;
    return Utils::TimeUtil::GetTimestamp() - _data->beginShowTime;
}

const std::vector<std::int32_t>& BaseSpecialOfferController::BankIds() const { return _data->bankIds; }

Core::Shared<BankLibItem> BaseSpecialOfferController::GetCurrentMainBankItemIfInactive() {
    // Asks for the next item without the cooldown test and without storing it as prepared, so this
    // call alone does not make the offer ready for activation.
    return PrepareNextMainBankItemForActivation();
}

std::int32_t BaseSpecialOfferController::PurchaseStamp(std::int32_t timeStamp) const {
    const std::int32_t now = ServerNow();
    std::int32_t stamp = timeStamp == Now ? now : timeStamp;
    // A stamp read from a device clock that runs ahead would lie after the next start's server
    // time and wipe the purchase: no purchase is later than the server's now, once it is known.
    if (now != 0 && stamp > now) stamp = now;
    // Never before the start of the run, or IsBought would miss the purchase and the offer would
    // stay active. With a start at 995, a stamp of 990 becomes 995; with server time 1000, a stamp
    // of 1030 has already become 1000.
    return std::max(stamp, _data->beginShowTime);
}

// Window.

bool BaseSpecialOfferController::WantsToShowSpecialWindow(bool checkingForRemindSequence) {
    // Readiness comes first, so even the remind sequence cannot open a window whose art is not
    // loaded.
    if (!IsReadyToShow(Now)) return false;
    return WantsToShowSpecialWindowLogic(checkingForRemindSequence);
}

bool BaseSpecialOfferController::WantsToShowSpecialWindowLogic(bool checkingForRemindSequence) {
    // The remind sequence overrides the once-per-session rule below.
    if (checkingForRemindSequence || IsGoingToShowInRemindSequence) return true;
    return !SpecialWindowWasShownInCurrentSession();
}

void BaseSpecialOfferController::TrySetShowedInRemindSequence() {
    // Turns the plan into a fact once: without a planned showing, ShowedInRemindSequence is left
    // as it was.
    if (!IsGoingToShowInRemindSequence) return;
    ShowedInRemindSequence = true;
    IsGoingToShowInRemindSequence = false;
}

// Kept in this object and not in the saved entry, unlike windowShowed, so a new controller may
// show the window again.
void BaseSpecialOfferController::OnShowSpecialWindow() { _specialWindowWasShownInCurrentSession = true; }

void BaseSpecialOfferController::OnSpecialOfferWindowClosed() { _data->windowShowed = true; }

// Limits.

bool BaseSpecialOfferController::CheckLimits(const Core::Shared<BankLibItem>& bankItem, ECheckMode checkMode) const {
    if (!bankItem) return false;
    const auto& bought = _data->boughtBankItems;
    const bool hasRanges = !bankItem->showRanges.empty();
    // A limit of 0 means no limit. With limitShop 2, a second purchase brings the count to 2 and
    // the item is refused. RangeOnly skips this test.
    if (checkMode != ECheckMode::RangeOnly && bankItem->limitShop > 0 &&
        SpecialOfferItem::GetItemBuyOrShowCount(bought, bankItem->id, Counter::Buy) >= bankItem->limitShop)
        return false;
    if (checkMode != ECheckMode::WithoutRange && hasRanges && bankItem->limitShow > 0) {
        auto player = Player::Instance();
        // Without a player the count is -1, which stays below a positive limit, so the item is not
        // refused here.
        const std::int32_t shows = player ? player->GetLevelShowRangeItemLimitShows(bankItem->id) : -1;
        if (shows >= bankItem->limitShow) return false;
    }
    // WithoutRange checks the saved show count even for an item with ranges, while Everything uses
    // it just for items without them. RangeOnly never does.
    const bool plainShows =
        checkMode == ECheckMode::WithoutRange || (checkMode == ECheckMode::Everything && !hasRanges);
    if (plainShows && bankItem->limitShow > 0 &&
        SpecialOfferItem::GetItemBuyOrShowCount(bought, bankItem->id, Counter::Show) >= bankItem->limitShow)
        return false;
    return true;
}

// The limits come from the bank item but the counts are kept by market id, so each market item
// sold through the same bank item has its own allowance.
bool BaseSpecialOfferController::CheckLimits(const Core::Shared<MarketLibItem>& marketItem,
                                             const Core::Shared<BankLibItem>& bankItem) const {
    if (!marketItem || !bankItem) return false;
    const auto& bought = _data->boughtMarketItems;
    if (bankItem->limitShop > 0 &&
        SpecialOfferItem::GetItemBuyOrShowCount(bought, marketItem->id, Counter::Buy) >= bankItem->limitShop)
        return false;
    if (bankItem->limitShow > 0 &&
        SpecialOfferItem::GetItemBuyOrShowCount(bought, marketItem->id, Counter::Show) >= bankItem->limitShow)
        return false;
    return true;
}

int BaseSpecialOfferController::CompareByActiveOrder(const BaseSpecialOfferController& a,
                                                     const BaseSpecialOfferController& b) {
    // A lower sequence sorts first: 2 against 5 gives -3. The order is the copied one, so it
    // follows the item last set as current.
    return a._currentOrder - b._currentOrder;
}

// The owner.

void BaseSpecialOfferController::SaveState() {
    // Without an owner nothing is written: the change stays in _data alone.
    if (auto owner = _owner) owner->SaveState();
}

void BaseSpecialOfferController::UpdateOwner() {
    if (auto owner = _owner) owner->RunStep();
}

}  // namespace Quorlin::Game
