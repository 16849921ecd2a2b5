/*
 * Declares the level records as one wide row layout shared by all of them. Each derived type is
 * only a constructor that picks the event name and status and fills the columns its event
 * concerns; the rest keep the defaults given here. The base constructor is protected, so outside
 * code creates records through the derived types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

class Drops;
class IAnalyticsLevelScreen;
class IAnalyticsLevelRound;

/// Where a boost purchase window was opened from.
class LevelTradePlace {
public:
    // Only declared here, because the class is still incomplete at this point; the definitions are
    // in LevelData.cpp.
    static const LevelTradePlace Start;
    static const LevelTradePlace Inside;
    static const LevelTradePlace Fail;

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }

private:
    // Private, so outside code cannot make a place with a new text and has to use or copy one of
    // the three above.
    explicit LevelTradePlace(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

/// The family of level records, table "levels".
class LevelData : public GameEventData {
public:
    void Bind(Core::Fields& fields) override;

    /// The level screen, or null while no level is open.
    static const IAnalyticsLevelScreen* Match3Screen();
    /// How much of the board is cleared, 0 to 1; -1000 without a level round.
    static float TilesProgress();
    static std::uint32_t GetSpendInGameBoostCount();
    // Gives the same number as the in-game count; boosts used outside the round are not added.
    static std::uint32_t GetTotalSpendBoostCount() { return GetSpendInGameBoostCount(); }
    static std::uint32_t GetSpendInGameBoostTotalHardPrice();
    // Likewise equal to the in-game total, including the continues priced separately.
    static std::uint32_t GetTotalSpendBoostHardPrice() { return GetSpendInGameBoostTotalHardPrice(); }

    // The constructors leave this value alone, so the records of the family are told apart by
    // event name and status.
    std::string type = "level";
    std::string subtype;
    std::uint32_t step = 0;
    std::string status;
    // 1 if the round reports assistance, otherwise 0, also when there is no round.
    std::uint8_t boost_status = 0;
    std::uint32_t bank_id = 0;
    // Counts from 1 once filled; 0 means that it was not filled or that no save was available.
    std::uint32_t attempt = 0;
    std::uint32_t hard_gain = 0;
    std::uint32_t soft_gain = 0;
    std::uint32_t hard_spend = 0;
    std::uint32_t spend_count = 0;
    std::uint32_t spend_amount = 0;
    std::uint32_t boost_id = 0;
    std::string place;
    // Holds the result of TilesProgress at construction and is not updated later.
    float condition = 0;
    std::uint32_t lives_left = 0;
    std::uint32_t gold_tiles_gain = 0;

protected:
    LevelData(std::string_view name, EBroadcastChannel mask, std::string_view status);
    /// The save's fail streak + 1.
    void FillAttempt();
    // Sets spend_count and spend_amount, overwriting whatever they held.
    void FillBoostSpending();
};

class StartLevelData : public LevelData {
public:
    explicit StartLevelData(EBroadcastChannel mask);
};

class CompleteLevelData : public LevelData {
public:
    /// `reward` may be null: a level without reward.
    CompleteLevelData(const Drops* reward, EBroadcastChannel mask);
};

class FailedLevelData : public LevelData {
public:
    explicit FailedLevelData(EBroadcastChannel mask);
};

class BankBuyLevelData : public LevelData {
public:
    BankBuyLevelData(std::string_view place, std::uint32_t bankId, EBroadcastChannel mask);
};

class BoostBuyLevelData : public LevelData {
public:
    BoostBuyLevelData(const LevelTradePlace& tradePlace, std::uint32_t boostId, std::uint32_t count,
                      std::uint32_t hardSpent, EBroadcastChannel mask);
};

class BoostSpendLevelData : public LevelData {
public:
    BoostSpendLevelData(std::uint32_t boostId, std::uint32_t price, std::uint32_t count, std::string_view name,
                        EBroadcastChannel mask);
};

class BoostForAdvSpendLevelData : public LevelData {
public:
    BoostForAdvSpendLevelData(const LevelTradePlace& tradePlace, std::uint32_t boostId, std::string_view name,
                              EBroadcastChannel mask);
};

}  // namespace Quorlin::Game
