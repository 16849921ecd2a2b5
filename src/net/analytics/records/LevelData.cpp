/*
 * Builds the records of a level's life: start, completion, failure and purchases or boost uses
 * around it. The shared base constructor takes a snapshot of the level screen's current round, and
 * the derived constructors add what their event needs. Spending and board progress are read from
 * the live round, so a record has to be constructed while that round is still reachable through
 * the screen. When the screen, round, player or save is absent, fallback values are used and the
 * record is still built.
 */
#include "net/analytics/records/LevelData.h"

#include "library/records/shop/CurrencyLibrary.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/rewards/Drops.h"
#include "library/rewards/Price.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/GameEventName.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"

namespace Quorlin::Game {

// These texts are what ends up in the place field of boost purchase and boost-for-ads records.
const LevelTradePlace LevelTradePlace::Start("start_level");
const LevelTradePlace LevelTradePlace::Inside("inside_level");
const LevelTradePlace LevelTradePlace::Fail("fail_level");

namespace {
// Lies far outside the 0 to 1 range, so a record without a round cannot be confused with one where
// nothing was cleared.
constexpr float NoRoundProgress = -1000.0f;
/// The boost action that sends tiles to the extra board.
constexpr std::int32_t ExtraBoardAction = 1;
/// The market record whose price buys the extra board to continue a lost level.
constexpr std::int32_t ContinueMarketId = 2;

// Yields 0 when the market library or the item is absent, so continues then add nothing to the
// total.
std::int64_t ContinuePrice() {
    auto market = MarketLibrary::Instance();
    if (!market) return 0;
    auto item = market->GetItem(ContinueMarketId);
    return item ? item->GetPrice().GetHard() : 0;
}
}  // namespace

LevelData::LevelData(std::string_view name, EBroadcastChannel mask, std::string_view levelStatus)
    : GameEventData(name, mask), status(levelStatus) {
    TableName = "levels";
    const auto* screen = Match3Screen();
    const auto* round = screen ? screen->Round() : nullptr;
    // The && binds tighter than the ?:, so a missing round gives 0 just like an unassisted one.
    boost_status = round && round->WasAssisted() ? 1 : 0;
    condition = TilesProgress();
    lives_left = lives;
}

void LevelData::Bind(Core::Fields& fields) {
    GameEventData::Bind(fields);
    // A member reaches the table only if it is listed here; a new field needs an entry as well as
    // a declaration.
    FIELDS(fields, type, subtype, step, status, boost_status, bank_id, attempt, hard_gain, soft_gain, hard_spend,
           spend_count, spend_amount, boost_id, place, condition, lives_left, gold_tiles_gain);
}

const IAnalyticsLevelScreen* LevelData::Match3Screen() { return AnalyticsPorts::LevelScreen.Get(); }

// The cleared share of the starting tiles: with 80 at the start and 20 left, (80 - 20) / 80 gives
// 0.75. A round that began with no tiles counts as fully cleared, which also avoids dividing by
// zero. The result is held between 0 and 1.
float LevelData::TilesProgress() {
    const auto* screen = Match3Screen();
    const auto* round = screen ? screen->Round() : nullptr;
    if (!round) return NoRoundProgress;
    auto start = round->StartTilesCount();
    if (start <= 0) return 1.0f;
    float progress = static_cast<float>(start - round->GetCurrentTilesCount()) / static_cast<float>(start);
    return progress < 0 ? 0.0f : (progress > 1 ? 1.0f : progress);
}

// Adds the successful uses of all boost types, so counts of 2 and 1 give 3. Boosts without a known
// price are included, although they add nothing to the total price.
std::uint32_t LevelData::GetSpendInGameBoostCount() {
    const auto* screen = Match3Screen();
    const auto* round = screen ? screen->Round() : nullptr;
    if (!round) return 0;
    std::int64_t total = 0;
    for (auto [type, count] : round->SuccessfulTriggerCountsByType()) total += count;
    return static_cast<std::uint32_t>(total);
}

// Values the round's boost uses in hard currency. Suppose action 1 was used 3 times at price 50,
// one of them bought to continue, boost 2 was used twice at price 30, and a continue costs 90: the
// total is 2 * 50 + 2 * 30 + 1 * 90 = 250.
std::uint32_t LevelData::GetSpendInGameBoostTotalHardPrice() {
    const auto* screen = Match3Screen();
    const auto* round = screen ? screen->Round() : nullptr;
    if (!round) return 0;
    // Held by value, so the subtraction below does not alter the round's own counts.
    auto counts = round->SuccessfulTriggerCountsByType();
    // Extra-board uses bought to continue a lost level are paid at the continue price.
    auto bought = round->CountUseExtraBoardActionForFailProlong();
    // Bought uses are taken out of the ordinary count so that they are not charged a second time
    // at the boost price.
    if (bought > 0)
        if (auto extraBoard = counts.find(ExtraBoardAction); extraBoard != counts.end()) extraBoard->second -= bought;
    const auto& prices = GameEventData::BoostHardPricesByBoostId();
    std::int64_t total = 0;
    for (auto [boostId, count] : counts) {
        auto price = prices.find(boostId);
        // A boost missing from the price table is skipped and so counts as free.
        if (price != prices.end()) total += static_cast<std::int64_t>(count) * price->second;
    }
    if (bought > 0) total += static_cast<std::int64_t>(bought) * ContinuePrice();
    return static_cast<std::uint32_t>(total);
}

// A streak of 2 fails makes this attempt 3. If the player, the save or its level part is missing,
// attempt stays 0, a value that a non-negative streak never produces.
void LevelData::FillAttempt() {
    auto player = Player::Instance();
    const auto* save = player ? player->GetData().Get() : nullptr;
    if (save && save->levels) attempt = save->levels->failStreak + 1;
}

// Both figures come from the same round; without one, both are 0.
void LevelData::FillBoostSpending() {
    spend_count = GetSpendInGameBoostCount();
    spend_amount = GetSpendInGameBoostTotalHardPrice();
}

StartLevelData::StartLevelData(EBroadcastChannel mask) : LevelData(GameEventName::StartLevel, mask, "start") {
    FillAttempt();
}

CompleteLevelData::CompleteLevelData(const Drops* reward, EBroadcastChannel mask)
    : LevelData(GameEventName::CompleteLevel, mask, "complete") {
    if (reward)
        for (const auto& money : reward->money) {
            // The list may hold empty entries, which are passed over.
            if (!money) continue;
            // A later item of the same currency replaces the earlier one.
            if (money->id == CurrencyLibrary::SOFT_ID) soft_gain = static_cast<std::uint32_t>(money->value);
            if (money->id == CurrencyLibrary::HARD_ID) hard_gain = static_cast<std::uint32_t>(money->value);
        }
    FillBoostSpending();
    FillAttempt();
}

// Carries the same spending and attempt figures as a completed level, but no gains.
FailedLevelData::FailedLevelData(EBroadcastChannel mask) : LevelData(GameEventName::FailedLevel, mask, "failed") {
    FillBoostSpending();
    FillAttempt();
}

BankBuyLevelData::BankBuyLevelData(std::string_view buyPlace, std::uint32_t bankId, EBroadcastChannel mask)
    : LevelData(GameEventName::BankBuyLevel, mask, "bank_buy") {
    place = buyPlace;
    bank_id = bankId;
}

BoostBuyLevelData::BoostBuyLevelData(const LevelTradePlace& tradePlace, std::uint32_t boostId, std::uint32_t count,
                                     std::uint32_t hardSpent, EBroadcastChannel mask)
    : LevelData(GameEventName::BoostBuyLevel, mask, "boost_buy") {
    // The purchase total goes to hard_spend; spend_amount is left at 0 in this record.
    place = tradePlace.Name();
    boost_id = boostId;
    spend_count = count;
    hard_spend = hardSpent;
}

BoostSpendLevelData::BoostSpendLevelData(std::uint32_t boostId, std::uint32_t price, std::uint32_t count,
                                         std::string_view name, EBroadcastChannel mask)
    : LevelData(name, mask, "boost_spend") {
    place = "inside_level";
    boost_id = boostId;
    // The price is stored as passed and is not multiplied by count, so the caller decides which of
    // the two figures it means.
    spend_amount = price;
    spend_count = count;
}

BoostForAdvSpendLevelData::BoostForAdvSpendLevelData(const LevelTradePlace& tradePlace, std::uint32_t boostId,
                                                     std::string_view name, EBroadcastChannel mask)
    : LevelData(name, mask, "boost_ads") {
    place = tradePlace.Name();
    boost_id = boostId;
}

}  // namespace Quorlin::Game
