/*
 * Runs a ladder of levels over the ranges in the event's library item: entering a level settles
 * whether it is won and draws its boxes, and the getters then report that result. The position on
 * the ladder and the attempt counter live in memory, while the free attempt, its next time stamp
 * and the unpaid winnings live in the save record. ReloadData fetches that record, Init starts a
 * fresh game on it, OnUpdateCall brings free attempts back, and Clear stores a pending stamp
 * before letting the record go.
 */
#include "events/timed/MysteryCaseEventController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Random.h"
#include "events/timed/TimedEventRewards.h"
#include "framework/Debug.h"
#include "library/records/events/EventLibItem.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/rewards/CategoryDrop.h"
#include "library/rewards/DropItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game {
namespace {

// RangeRewards returns a reference, so without a library item it needs an empty list that outlives
// the call.
const std::vector<MysteryCaseRangeRewards>& NoRanges() {
    static const std::vector<MysteryCaseRangeRewards> none;
    return none;
}

}  // namespace

// The winnings get a function rather than a pointer to the unclaimed list, because ReloadData can
// replace the save record and Clear drops it. The function looks at the current record and gives
// null when there is none.
MysteryCaseEventController::MysteryCaseEventController()
    : BaseEventController(EventType::MysteryCase),
      _winnings([this] { return _derivedSaveItem ? &_derivedSaveItem->unclaimedDrop : nullptr; },
                [this] { SaveState(); }) {}

MysteryCaseEventController::~MysteryCaseEventController() = default;

// Life cycle --------------------------------------------------------------------------------

void MysteryCaseEventController::ReloadData(const Shared<Save::PlayerData>& newData) {
    BaseEventController::ReloadData(newData);
    // Read again each time: a replaced document has its own record.
    _derivedSaveItem = Shared<Save::MysteryCaseEventItem>(
        std::dynamic_pointer_cast<Save::MysteryCaseEventItem>(EventSaveItem().Std()));
}

void MysteryCaseEventController::Clear() {
    ClearBundles();
    // Has to run while the save record is still held: it writes the stamp of a used free attempt
    // there and does nothing without the record.
    TrySetNextFreeAttempStamp();
    BaseEventController::Clear();
    _derivedSaveItem.Reset();
}

void MysteryCaseEventController::Init() {
    BaseEventController::Init();
    // Without a library item there is no ladder to start, so only the base part of Init has run.
    if (!LibItem()) return;
    CreateBundles();
    ResetEventData(true);
    RaiseOwnDataChanged();
}

bool MysteryCaseEventController::IsFinished() const { return _derivedSaveItem && _derivedSaveItem->isFinished; }

bool MysteryCaseEventController::IsReadyToShow() const {
    return BaseEventController::IsReadyToShow() && _isAllBundlesReady;
}

bool MysteryCaseEventController::IsReadyToShowNoConnection() const {
    return BaseEventController::IsReadyToShowNoConnection() && _isAllBundlesReady;
}

void MysteryCaseEventController::LoadBundles(Callback<void()> onDone) {
    LoadUiBundle(std::move(onDone), [this](const Shared<IAssetFactory>& factory) { _mysteryCaseFactory = factory; });
}

void MysteryCaseEventController::ResetSaveData() {
    if (!_derivedSaveItem) return;
    // Comes before the save fields are set, because it may move the free attempt stamp along the
    // recovery grid; the assignment further down then has the last word and puts the stamp at the
    // event's begin.
    ResetEventData(true);
    auto& save = *_derivedSaveItem;
    save.freeAttemptIsAvailable = true;
    save.isFinished = false;
    _winnings.DropUnclaimed();
    save.lastFreeAttemptTimestamp = save.beginEventDate;
    BaseEventController::ResetSaveData();
}

void MysteryCaseEventController::OnUpdateCall() {
    if (!LibItem()) return;
    // Nothing here remembers that it was raised, so each call with the time still expired raises
    // it again.
    if (IsTimeExpired()) OnTimerExpired.Raise();
    // The record is tested as well because the remaining time is also 0 without one. With a
    // recovery time above 0 the update moves the stamp past now, which keeps this block from
    // running again until the next attempt is due.
    if (_derivedSaveItem && GetTimeUntilNextFreeAttempt() == 0) {
        TryGiveFreeAttempt();
        TryUpdateNextFreeAttemptTimestamp();
        ReceivedFreeAttempt.Raise();
    }
    BaseEventController::OnUpdateCall();
}

// The ladder --------------------------------------------------------------------------------

const std::vector<MysteryCaseRangeRewards>& MysteryCaseEventController::RangeRewards() const {
    return LibItem() ? LibItem()->event.levelRewards : NoRanges();
}

const MysteryCaseRangeRewards* MysteryCaseEventController::CurrentRangeRewards() const {
    const auto& ranges = RangeRewards();
    // Covers a missing library item too, since index 0 is already outside an empty list. The
    // pointer goes into the item's own list and is valid only as long as that list.
    if (_currentRange < 0 || static_cast<std::size_t>(_currentRange) >= ranges.size()) return nullptr;
    return &ranges[static_cast<std::size_t>(_currentRange)];
}

int MysteryCaseEventController::GuaranteedRewardLevelInCurrentRange() const {
    const auto* range = CurrentRangeRewards();
    return range ? range->guaranteedRewardLevel : 0;
}

int MysteryCaseEventController::LastLevelInCurrentRange() const {
    const auto* range = CurrentRangeRewards();
    return range ? range->finalLevel : 0;
}

float MysteryCaseEventController::WinProbability() const {
    const auto* range = CurrentRangeRewards();
    return range ? range->chanceWinning : 0.0f;
}

bool MysteryCaseEventController::GuaranteedWinLevel() const {
    return _currentLevel == 1 || _currentLevel == GuaranteedRewardLevelInCurrentRange();
}

int MysteryCaseEventController::TopLevel() const {
    const auto& ranges = RangeRewards();
    // Relies on the ranges being listed in ascending order, as RangeByLevel does.
    return ranges.empty() ? 0 : ranges.back().finalLevel;
}

bool MysteryCaseEventController::TopLevelReached() const { return _currentLevel == TopLevel(); }

int MysteryCaseEventController::FinalMoneyReward() const {
    if (!LibItem() || LibItem()->event.finalReward.empty()) return 0;
    return LibItem()->event.finalReward.front().GetCurrencyCount(HARD_CURRENCY_ID);
}

// Searches every range, so it can answer for levels ahead, while GuaranteedWinLevel looks only at
// the current level and range.
bool MysteryCaseEventController::CheckLevelIsGuaranteed(int level) const {
    if (level == 1) return true;
    const auto& ranges = RangeRewards();
    return std::any_of(ranges.begin(), ranges.end(),
                       [level](const auto& range) { return range.guaranteedRewardLevel == level; });
}

int MysteryCaseEventController::RangeByLevel(int level) const {
    const auto& ranges = RangeRewards();
    // Takes the first range that ends at or after the level and does not look at where it begins.
    // With ranges ending at 5 and 10, level 5 gives index 0, level 6 gives 1 and level 11 throws.
    for (std::size_t index = 0; index < ranges.size(); ++index)
        if (ranges[index].finalLevel >= level) return static_cast<int>(index);
    throw std::out_of_range("MysteryCaseEventController::RangeByLevel - Level is greater than top level");
}

void MysteryCaseEventController::ResetEventData(bool checkTime) {
    _winnings.ResetGained();
    _currentLevelRestRewards.clear();
    _currentRange = 0;
    const auto& ranges = RangeRewards();
    _currentLevel = ranges.empty() ? 0 : ranges.front().firstLevel;
    _attemptCounter = 0;
    NeedToShowEventWindow = true;
    // Must precede the stamp update below, so that the recovery grid is counted from the begin of
    // the iteration and not from second 0 of the epoch.
    if (_derivedSaveItem && _derivedSaveItem->lastFreeAttemptTimestamp == 0)
        _derivedSaveItem->lastFreeAttemptTimestamp = _derivedSaveItem->beginEventDateLastIteration;
    if (checkTime) TryUpdateNextFreeAttemptTimestamp();
    // Last, because the draw depends on the range and level set above.
    TryLuck();
}

void MysteryCaseEventController::TryLuck() {
    if (!CurrentRangeRewards()) return;
    // The forced loss is tested first and so beats both a guaranteed level and the forced win.
    // Otherwise the level is won when the draw is below the range's chance: at 0.25, a draw of
    // 0.24 wins and 0.25 loses.
    if (DebugLevelLose)
        _playerWonLevelReward = false;
    else if (GuaranteedWinLevel() || DebugLevelWin)
        _playerWonLevelReward = true;
    else
        _playerWonLevelReward = Core::SeededRandom(Core::Random::NextU64()).NextDouble() < WinProbability();
    // Follows the decision because it reads the outcome to tell the prize from the other boxes.
    GenerateLevelRewards();
    DebugRewardsUpdated.Raise();
}

DropDataList MysteryCaseEventController::BoxCategories(const MysteryCaseRangeRewards& range) {
    DropDataList categories;
    for (const auto& category : range.reward) {
        // An unlimited-boost entry keeps only its weight: its prize is empty, and a box would show
        // nothing, or a won level would pay nothing.
        if (category.id != DropItem::CATEGORY_UNLIMITED_BOOSTS) {
            categories.push_back(category);
        } else if (!std::exchange(_warnedEmptyCategory, true)) {
            // The flag is set by the first skipped entry, so the warning is logged once per
            // controller and not at every draw.
            Core::Debug::LogWarning(
                "MysteryCaseEventController: a range's unlimited-boost category gives no reward and is not drawn");
        }
    }
    return categories;
}

void MysteryCaseEventController::GenerateLevelRewards() {
    const auto* range = CurrentRangeRewards();
    if (!range) return;
    // A copy: the draws may take records out of it.
    DropDataList categories = BoxCategories(*range);
    std::vector<Drops> drawn;
    if (categories.empty()) {
        Core::Debug::LogError("MysteryCaseEventController: the range of level " + std::to_string(_currentLevel) +
                              " has no category to draw from");
    } else if (GuaranteedWinLevel() && !DebugLevelLose) {
        for (int index = 0; index < GUARANTEED_NUMBER_OF_REWARDS; ++index)
            drawn.push_back(CategoryDrop::GetReward(categories));
        // Whatever lands at index 0 here becomes the prize of a won level.
        CategoryDrop::ShuffledDropItems(drawn);
    } else if (categories.size() >= static_cast<std::size_t>(NUMBER_OF_REWARDS) ||
               categories.size() == range->reward.size()) {
        // Also used for a range that is short by its own data, with nothing filtered out; only
        // ranges shortened by the filter go to the branch below.
        drawn = CategoryDrop::GetSequenceOfRewards(categories, NUMBER_OF_REWARDS);
    } else {
        // Too few categories left once the empty ones are out: each gives one, and the rest are
        // drawn by weight again, so that every box still holds a reward.
        const int missing = NUMBER_OF_REWARDS - static_cast<int>(categories.size());
        // With two categories left of three, each gives one reward and one more is drawn by
        // weight, which makes three.
        for (const auto& category : categories) {
            // A list of one leaves no choice to the weights, so the category is sure to be
            // represented.
            DropDataList one{category};
            drawn.push_back(CategoryDrop::GetReward(one));
        }
        for (int index = 0; index < missing; ++index) drawn.push_back(CategoryDrop::GetReward(categories));
        CategoryDrop::ShuffledDropItems(drawn);
    }
    _currentLevelRestRewards.clear();
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto items = drawn[index].GetAllDropItems();
        if (items.empty()) continue;
        // A won level with four draws gets one prize and three other boxes; a lost level puts all
        // its draws among the others and leaves the prize field untouched.
        if (index == 0 && _playerWonLevelReward)
            _currentLevelReward = items.front();
        else
            _currentLevelRestRewards.push_back(items.front());
    }
}

void MysteryCaseEventController::LevelUp() {
    // With ranges 1 to 5 and 6 to 10, level 5 leads to the second range at its first level, 6. At
    // level 10 no range follows, so the level stays and only its outcome and boxes are drawn
    // again.
    if (_currentLevel == LastLevelInCurrentRange()) {
        const auto& ranges = RangeRewards();
        if (static_cast<std::size_t>(_currentRange) + 1 < ranges.size()) {
            ++_currentRange;
            _currentLevel = ranges[static_cast<std::size_t>(_currentRange)].firstLevel;
        }
    } else {
        ++_currentLevel;
    }
    // A lost level does not write the prize field, so without this the previous level's prize
    // would still be there.
    _currentLevelReward = {};
    _currentLevelRestRewards.clear();
    TryLuck();
}

// Winnings ----------------------------------------------------------------------------------

const DropDataList& MysteryCaseEventController::UnclaimedReward() const { return _winnings.Unclaimed(); }

void MysteryCaseEventController::SetUnclaimedReward(DropDataList records) {
    _winnings.SetUnclaimed(std::move(records));
}

void MysteryCaseEventController::UpdateGainedRewards(const DropItem& reward) { _winnings.Gain(reward); }

void MysteryCaseEventController::CopyGainedRewardsInUnclaimedReward() { _winnings.StoreGained(); }

void MysteryCaseEventController::ResetUnclaimedReward() { _winnings.UnstoreGained(); }

void MysteryCaseEventController::GiveReward(Callback<void()> onDone) {
    // Logged before paying, since paying takes the gained set away. The check keeps a repeated
    // call from logging a second claim.
    if (!_winnings.Gained().IsEmpty())
        GameAnalyticsController::LogEvent(DropChangedMetaData("mystery_case", "mystery_case",
                                                              static_cast<std::uint32_t>(_currentLevel), "claim",
                                                              EBroadcastChannel::Default, _winnings.Gained()));
    _winnings.PayGained(std::move(onDone), &TimedEventRewards::ShowMysteryCaseReward);
}

void MysteryCaseEventController::ClaimUnclaimedReward(Callback<void()> onDone) {
    _winnings.PayUnclaimed(std::move(onDone), &TimedEventRewards::ShowReward);
}

// Tries and free attempts -----------------------------------------------------------------

Shared<MarketLibItem> MysteryCaseEventController::CurrentAttemptMarketLibItem() const {
    if (_attemptCounter < 0) throw std::logic_error("MysteryCaseEventController: attempts counter is less than zero");
    auto market = MarketLibrary::Instance();
    auto item = market ? market->GetItem(MarketLibrary::ID_MYSTERY_CASE_ADDITIONAL_TRY_1) : Shared<MarketLibItem>();
    // Follows the chain of offers one link per attempt and stays on its last link. In a chain of
    // three, counter 0 gives the first, 2 the third, and 7 still the third. The result is null
    // when the market or its first offer is absent.
    for (int step = 0; item && step < _attemptCounter; ++step) {
        auto next = item->Next();
        if (!next) break;
        item = next;
    }
    return item;
}

int MysteryCaseEventController::FreeAttemptRecoveryTime() const {
    return LibItem() ? LibItem()->event.lifeRecoveryTime : 0;
}

bool MysteryCaseEventController::FreeAttemptIsAvailable() const {
    return _derivedSaveItem && _derivedSaveItem->freeAttemptIsAvailable;
}

void MysteryCaseEventController::UseFreeAttempt() {
    if (!_derivedSaveItem) return;
    // Only marks the use; the recovery time starts to count when TrySetNextFreeAttempStamp runs.
    _freeAttempUse = true;
    _derivedSaveItem->freeAttemptIsAvailable = false;
    SaveState();
}

void MysteryCaseEventController::TrySetNextFreeAttempStamp() {
    if (!_freeAttempUse || !_derivedSaveItem) return;
    // A full recovery time from now, off the earlier grid: at second 5000 with a recovery of 3600
    // the stamp becomes 8600.
    _derivedSaveItem->lastFreeAttemptTimestamp = CurrentTime() + FreeAttemptRecoveryTime();
    if (auto player = Player::Instance()) player->ForcedSave();
    // Cleared so that a further call, such as the one in Clear, does not push the stamp later
    // again.
    _freeAttempUse = false;
}

std::int32_t MysteryCaseEventController::GetTimeUntilNextFreeAttempt() const {
    if (!_derivedSaveItem) return 0;
    // A stamp already passed counts as 0, meaning an attempt is due.
    return std::max(0, SecondsBetween(_derivedSaveItem->lastFreeAttemptTimestamp, CurrentTime()));
}

void MysteryCaseEventController::TryGiveFreeAttempt() {
    // The attempt is a flag and not a count, so several recovery periods missed in a row still
    // give one. Returning early also avoids a save when nothing changes.
    if (!_derivedSaveItem || _derivedSaveItem->freeAttemptIsAvailable) return;
    _derivedSaveItem->freeAttemptIsAvailable = true;
    SaveState();
}

void MysteryCaseEventController::TryUpdateNextFreeAttemptTimestamp() {
    if (!_derivedSaveItem) return;
    auto& stamp = _derivedSaveItem->lastFreeAttemptTimestamp;
    const std::int32_t elapsed = SecondsBetween(CurrentTime(), stamp);
    // The stamp is still ahead, so nothing is due; a stamp equal to now goes on and gives the
    // attempt.
    if (elapsed < 0) return;
    TryGiveFreeAttempt();
    // With stamp 1000, recovery 300 and now 1750, 750 seconds have passed, or two whole steps, so
    // the stamp moves three steps to 1900. The sum is done in 64 bits and capped to fit the field,
    // and a recovery of 0 leaves the stamp alone and avoids dividing by it.
    const std::int32_t recovery = FreeAttemptRecoveryTime();
    // The next stamp on the recovery grid after now; a stamp far in the past lands on now's grid step.
    if (recovery > 0)
        stamp = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t(stamp) + std::int64_t(recovery) * (elapsed / recovery + 1),
                                   std::numeric_limits<std::int32_t>::max()));
}

// Developer hooks -------------------------------------------------------------------------

void MysteryCaseEventController::DebugUpdateRewards(bool playerWon) {
    // Sets the outcome directly instead of through TryLuck; level and range stay, and the boxes
    // are drawn again to match.
    _playerWonLevelReward = playerWon;
    GenerateLevelRewards();
    DebugRewardsUpdated.Raise();
}

void MysteryCaseEventController::DebugResetTutorial() {
    if (!_derivedSaveItem) return;
    _derivedSaveItem->showedBillsOnceBefore = false;
    SaveState();
}

}  // namespace Quorlin::Game
