/*
 * Turns one saved ticket total into a stage and a progress bar, and hands out stage rewards and
 * big prizes. WalkStages pays stage prices out of the total in order, so the stage it reports
 * follows from the tickets and the library record. A stage reward is saved as taken by CollectItem
 * before it is logged and given, and TryCompleteEvent then ends a pass that has nothing left to
 * give. Big prizes use the tickets beyond the stage prices and are chosen by a saved counter that
 * runs round the prize list. The setters write through to the save at once and need save data to
 * be present, while simple readers such as TicketsCount fall back to 0 without it.
 */
#include <algorithm>
#include <stdexcept>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassPorts.h"
#include "library/records/shop/BankLibItem.h"
#include "library/rewards/Drops.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/BattlePassMetaRecords.h"
#include "net/server/PingController.h"

namespace Quorlin::Game {

namespace {
/// The overlay shows the prize without crediting it: the pass has credited it already.
constexpr std::int32_t kDropManagementFake = 1;

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// Tickets.

std::int32_t BattlePass::TicketsCount() const { return _data ? _data->TicketsCount : 0; }

// Each write also stamps the ticket time, whether the total rises or falls, so count and time
// reach the save together.
void BattlePass::SetTicketsCount(std::int32_t value) {
    _data->TicketsCount = value;
    _data->LastTicketTime = static_cast<std::int32_t>(PingController::Instance()->GetTimeStamp(true));
    WriteToSave();
}

std::int32_t BattlePass::LastTicketTime() const { return _data ? _data->LastTicketTime : 0; }

std::int32_t BattlePass::TriesNumber() const { return _data ? _data->TriesNumber : 0; }

void BattlePass::SetTriesNumber(std::int32_t value) {
    _data->TriesNumber = value;
    WriteToSave();
}

void BattlePass::IncreaseTriesNumber() { SetTriesNumber(TriesNumber() + 1); }

// Each counted try lowers the win by one ticket, with a floor of 1: if the first start were worth
// 10, a win after 3 tries would earn 7 and one after 12 would still earn 1.
std::int32_t BattlePass::GetTicketsCountForLevel() const {
    return std::max(1, TicketsForWinAtFirstStart - TriesNumber());
}

void BattlePass::OnLevelWin() {
    // Must be read before the tries are reset below, since the amount depends on them.
    const std::int32_t earned = GetTicketsCountForLevel();
    _earnedTicketsCount = earned;
    SetTicketsCount(TicketsCount() + earned);
    _data->TriesNumber = 0;
    WriteToSave();
}

// A negative delta spends tickets, and the total stops at 0: 5 tickets with a delta of -8 leave 0.
void BattlePass::IncreaseTicketCount(std::int32_t delta) { SetTicketsCount(std::max(0, TicketsCount() + delta)); }

// Stages.

const std::vector<BattlePass::StageRewards>& BattlePass::RewardsByStep() const {
    // Gives the reference something lasting to point at when there is no record, so callers can
    // loop without a null check.
    static const std::vector<StageRewards> none;
    const auto* record = Record();
    return record ? record->rewardsByStep : none;
}

// The pointer aims into the library record, so it is borrowed. An index outside the list gives
// null, which PriceOf turns into a price of 0.
const BattlePass::StageRewards* BattlePass::StageAt(std::int32_t index) const {
    const auto& stages = RewardsByStep();
    if (index < 0 || static_cast<std::size_t>(index) >= stages.size()) return nullptr;
    return &stages[static_cast<std::size_t>(index)];
}

std::int32_t BattlePass::PriceOf(std::int32_t stage) const {
    const auto* rewards = StageAt(stage);
    return rewards ? rewards->price : 0;
}

// With no stages this is -1, which makes the loops up to it run zero times.
std::int32_t BattlePass::LastStage() const { return static_cast<std::int32_t>(RewardsByStep().size()) - 1; }

// At the last stage this stays on the last stage instead of running past the list.
std::int32_t BattlePass::NextStage() const { return std::min(CurrentStage() + 1, LastStage()); }

std::int32_t BattlePass::MaxTicketsCount() const {
    // Zero means not summed yet, so the sum is made once and then reused. It starts at stage 1
    // because stage 0 is where the player begins, and its price is left out here as in WalkStages.
    if (_maxTickets == 0)
        for (std::int32_t stage = 1; stage <= LastStage(); ++stage) _maxTickets += PriceOf(stage);
    return _maxTickets;
}

bool BattlePass::HasCollectAllTickets() const { return TicketsCount() >= MaxTicketsCount(); }

// Returns the stage reached and the tickets left towards the next one. With prices of 10 for stage
// 1 and 20 for stage 2, 15 tickets pay for stage 1 and give {1, 5}, while 30 pay for both and give
// {2, 20}.
std::pair<std::int32_t, std::int32_t> BattlePass::WalkStages() const {
    std::int32_t rest = TicketsCount();
    if (rest == 0 || LastStage() < 0) return {0, 0};
    for (std::int32_t stage = 1; stage <= LastStage(); ++stage) {
        const std::int32_t price = PriceOf(stage);
        // The price must be covered in full: a remainder equal to it moves on to the stage, and
        // the bar then starts from 0.
        if (rest < price) return {stage - 1, rest};
        rest -= price;
    }
    // Every price paid: the last stage, with a full bar.
    return {LastStage(), PriceOf(LastStage())};
}

std::int32_t BattlePass::GetBattlePassStageNumber() const { return WalkStages().first; }

std::int32_t BattlePass::GetCurrentTickets() const { return WalkStages().second; }

// A previous stage of -1 means none has been noted, so no rise is reported.
bool BattlePass::HasNewLevel() const { return _previousStage != -1 && _previousStage < CurrentStage(); }

std::int32_t BattlePass::CurrentStageMaxTickets() const { return PriceOf(CurrentStage()); }

std::int32_t BattlePass::NextStageMaxTickets() const { return PriceOf(NextStage()); }

// The flag picks the price to measure against: that of the next stage when true, that of the
// current stage when false. With 5 tickets and a price of 20 the result is 0.25, and more tickets
// than the price are capped at 1.
float BattlePass::GetProgress(std::int32_t tickets, bool current) const {
    const std::int32_t price = current ? NextStageMaxTickets() : CurrentStageMaxTickets();
    // A stage that costs nothing is reached at once: its bar is full.
    if (price <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(tickets) / static_cast<float>(price));
}

// Landing exactly on a stage leaves no tickets over, and this shows the bar as full where
// GetProgress would show it as empty.
float BattlePass::GetProgressForLevelWinOverlay(std::int32_t tickets, bool current) const {
    return tickets <= 0 ? 1.0f : GetProgress(tickets, current);
}

// Stage rewards.

std::optional<Drops> BattlePass::GetDrop(std::int32_t stage, bool free) const {
    if (!_data || !_data->LibItem) return std::nullopt;
    const auto* rewards = StageAt(stage);
    if (!rewards) return std::nullopt;
    return Drops(free ? rewards->free : rewards->paid);
}

bool BattlePass::CheckItemIsTaken(std::int32_t stage, bool free) const {
    return _data && Contains(free ? _data->CollectedFreeEventItemNumbers : _data->CollectedPaidEventItemNumbers, stage);
}

// Returns true just for the call that records the reward, so the caller may give it once. The free
// and paid tracks keep separate lists, and the same stage can be taken once on each.
bool BattlePass::CollectItem(std::int32_t stage, bool free) {
    // An ended season has handed its untaken rewards to the pending list already.
    if (_needsToDisposeWindow || !IsActive() || CheckItemIsTaken(stage, free)) return false;
    (free ? _data->CollectedFreeEventItemNumbers : _data->CollectedPaidEventItemNumbers).push_back(stage);
    WriteTakenListsToSave();
    return true;
}

void BattlePass::AddCollectedItem(std::int32_t stage, bool free, bool autoSetSkins) {
    // The stage is checked first so that a number without rewards does not enter the saved list.
    // Logging and giving follow only after the taken mark is written.
    if (!StageAt(stage) || !CollectItem(stage, free)) return;
    LogCollectedItem(stage, free);
    GiveReward(stage, free, autoSetSkins);
    TryCompleteEvent();
}

void BattlePass::GiveReward(std::int32_t stage, bool free, bool autoSetSkins) {
    auto drops = GetDrop(stage, free);
    if (!drops) return;
    // The caller's choice matters only for drops that contain skins; without any, the flag passed
    // on is always true.
    const bool equipSkins = autoSetSkins || (drops->decorSkins.empty() && drops->wardrobeSkins.empty());
    drops->ApplyRealDrops(equipSkins);
}

void BattlePass::LogCollectedItem(std::int32_t stage, bool free) {
    auto drops = GetDrop(stage, free);
    if (!drops) return;
    auto bank = BankLibItem();
    GameAnalyticsController::LogEvent(
        BattlePassBoughtItemMetaData(_type, *drops, free ? "free" : "paid", bank ? bank->id : 0,
                                     GameEventName::BattlePassBoughtItem, EBroadcastChannel::Default));
}

void BattlePass::TryCompleteEvent() {
    // A pass with big prizes goes on after its last stage reward, because further tickets still
    // buy prizes.
    if (!HasBigPrize() && !HasNotCollectedItems(true, true)) Finish();
}

// Looks at stages 0 to the current one, or to the last one if allStages is set. Paid rewards count
// when the caller asks for them or the pass is bought, so TryCompleteEvent waits for the paid
// track even on a pass that was not bought.
bool BattlePass::HasNotCollectedItems(bool allStages, bool includePaid) const {
    const std::int32_t last = allStages ? LastStage() : CurrentStage();
    const bool paidCounts = includePaid || IsPurchased();
    for (std::int32_t stage = 0; stage <= last; ++stage) {
        if (!CheckItemIsTaken(stage, true)) return true;
        if (paidCounts && !CheckItemIsTaken(stage, false)) return true;
    }
    return false;
}

bool BattlePass::HasCollectedAnyEventItems() const {
    return _data && (!_data->CollectedFreeEventItemNumbers.empty() || !_data->CollectedPaidEventItemNumbers.empty());
}

const std::vector<std::int32_t>& BattlePass::CollectedFreeEventItemNumbers() const {
    return _data->CollectedFreeEventItemNumbers;
}

const std::vector<std::int32_t>& BattlePass::CollectedPaidEventItemNumbers() const {
    return _data->CollectedPaidEventItemNumbers;
}

// Big prizes.

std::int32_t BattlePass::PrizeCount() const {
    const auto* record = Record();
    return record ? static_cast<std::int32_t>(record->mainPrize.size()) : 0;
}

bool BattlePass::HasBigPrize() const { return PrizeCount() > 0; }

// The index wraps in both directions: with 3 prizes, 3 gives entry 0 and -1 gives entry 2. An
// empty list would mean a division by zero, so it throws first; callers check HasBigPrize
// beforehand.
const BattlePass::Prize& BattlePass::GetPrize(std::int32_t index) const {
    const std::int32_t count = PrizeCount();
    if (count == 0) throw std::out_of_range("BattlePass: no big prize");
    const std::int32_t entry = ((index % count) + count) % count;
    return Record()->mainPrize[static_cast<std::size_t>(entry)];
}

// The price of one full round of prizes, summed in 64 bits so that large prices do not overflow.
std::int64_t BattlePass::PrizeRoundTickets() const {
    std::int64_t tickets = 0;
    for (std::int32_t prize = 0; prize < PrizeCount(); ++prize) tickets += GetPrize(prize).ticketPrices;
    return tickets;
}

// The count of taken prizes is also the index of the next one, and the wrap in GetPrize starts the
// round again after the last.
const BattlePass::Prize& BattlePass::GetCurrentBigPrize() const { return GetPrize(TakenBigPrizes()); }

const DropDataList& BattlePass::CurrentBigPrizeDrop() const { return GetCurrentBigPrize().drop; }

std::int32_t BattlePass::TicketPrices() const { return GetCurrentBigPrize().ticketPrices; }

std::int32_t BattlePass::TakenBigPrizes() const { return _data ? _data->TakenBigPrizes : 0; }

void BattlePass::SetTakenBigPrizes(std::int32_t value) {
    _data->TakenBigPrizes = value;
    WriteToSave();
}

// If the stages cost 100 and the prizes 20 and 30, a total of 100 gives 20, just enough for the
// first prize. After it is taken the same total gives 0, and the second prize needs a total of
// 130.
std::int32_t BattlePass::CalculateBigPrizeTickets() const {
    if (!HasBigPrize()) return 0;
    // The first prize comes with the last stage: its price is given back before the prices of
    // the prizes already taken are counted off.
    std::int64_t tickets = std::int64_t{TicketsCount()} - MaxTicketsCount() + GetPrize(0).ticketPrices;
    for (std::int32_t taken = 0; taken < TakenBigPrizes(); ++taken) tickets -= GetPrize(taken).ticketPrices;
    // The sum is kept in 64 bits and clamped to the return type, so many taken prizes cannot wrap
    // it round. It may be negative while stages are still unpaid.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(tickets, INT32_MIN, INT32_MAX));
}

bool BattlePass::CalculateBigPrizePossibility() const {
    // HasBigPrize has to come first, because TicketPrices throws when there is no prize.
    return HasBigPrize() && HasCollectAllTickets() && CalculateBigPrizeTickets() >= TicketPrices();
}

DropDataList BattlePass::GiveBigPrizeDropDataOnly() {
    if (!CanTakeBigPrize()) return {};
    // Copied before the counter moves, since afterwards CurrentBigPrizeDrop names the following
    // prize.
    DropDataList records = CurrentBigPrizeDrop();
    SetTakenBigPrizes(TakenBigPrizes() + 1);
    return records;
}

void BattlePass::GiveBigPrize() {
    // An ended season has put its prizes on the pending list.
    if (!IsActive() || !CanTakeBigPrize()) return;
    // The counter is advanced and saved before the drops are applied, and the overlay comes last
    // with a prize that is already credited.
    Drops prize(GiveBigPrizeDropDataOnly());
    prize.ApplyRealDrops(true);
    if (auto windows = BattlePassPorts::Windows) windows->ShowRewardOverlay(prize, kDropManagementFake);
    LogCollectedBigPrize(prize);
}

void BattlePass::LogCollectedBigPrize(const Drops& prize) {
    auto bank = BankLibItem();
    GameAnalyticsController::LogEvent(BattlePassGrandPrizeMetaData(_type, prize, "grand", bank ? bank->id : 0,
                                                                   GameEventName::BattlePassGrandPrizeData,
                                                                   EBroadcastChannel::Default));
}

}  // namespace Quorlin::Game
