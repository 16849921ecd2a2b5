#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game {
enum class BankType;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// Buy and show counters of one bank or market item inside an offer.
class ItemState {
public:
    std::int32_t itemId = 0;
    std::int32_t buyCount = 0;
    std::int32_t showCount = 0;
    std::int32_t fullBuyCount = 0;

    void Bind(Core::Fields& fields);
};

/// The saved state of one offer type.
class SpecialOfferItem {
public:
    /// The stored key of the previous money-box fill; its sixth character is the Cyrillic
    /// capital Es (U+0421), as every stored document has it.
    static constexpr std::string_view PrevCrystalsKey = "prev\xD0\xA1rystalsInMoneyBox";

    /// Which counter of an item state an operation works on.
    enum class CounterType : std::int32_t { Buy = 0, Show = 1 };

    SpecialOfferItem() = default;
    explicit SpecialOfferItem(Game::BankType type) : type(type) {}

    Game::BankType type = static_cast<Game::BankType>(0);
    std::int32_t bankId = 0;
    std::vector<std::int32_t> bankIds;
    std::int32_t marketId = 0;
    std::int32_t beginShowTime = 0;
    std::int32_t beginBuyTime = 0;
    bool windowShowedInCurrentCondition = false;
    std::int32_t crystalsInMoneyBox = 0;
    std::int32_t prevCrystalsInMoneyBox = 0;
    std::int64_t lastDailyRewardTimestamp = 0;
    std::int32_t dailyRewardCounter = 0;
    bool windowShowed = false;
    bool wasMissed = false;
    std::vector<Shared<ItemState>> boughtBankItems;
    std::vector<Shared<ItemState>> boughtMarketItems;

    void Bind(Core::Fields& fields);
};

/// Special offers: one entry per offer type and the record's format version.
class SpecialOfferData {
public:
    std::vector<Shared<SpecialOfferItem>> offers;
    std::int32_t v = 0;

    void Bind(Core::Fields& fields);
    /// Shares the source's entries in a new list; `v` stays.
    void CopyFrom(const SpecialOfferData& source);
};

}  // namespace Quorlin::Game::Save
