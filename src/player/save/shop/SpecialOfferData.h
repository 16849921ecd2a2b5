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
    /// The stored key of the previous money-box fill; its fifth letter is the Cyrillic capital
    /// Es (U+0421, bytes D0 A1), as every stored document has it.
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

    // Counters of `boughtBankItems` or `boughtMarketItems`; "find or add" takes the first state
    // of the id or appends a new one.
    /// The selected counter of the id's first state; 0 without one. Throws "invalid counter type".
    static std::int32_t GetItemBuyOrShowCount(const std::vector<Shared<ItemState>>& list, std::int32_t itemId,
                                              CounterType counterType);
    /// Bought at all (`buyCount` above 0), or, with useFullBuyCount, bought again since the
    /// counters were last settled (`buyCount` above `fullBuyCount`).
    static bool TestItemBought(const std::vector<Shared<ItemState>>& list, std::int32_t itemId, bool useFullBuyCount);
    /// Sets (or with deltaMode adds to) the selected counter; returns the new value.
    static std::int32_t ChangeItemBuyOrShowCount(std::vector<Shared<ItemState>>& list, std::int32_t itemId,
                                                 CounterType counterType, std::int32_t count, bool deltaMode);
    /// `buyCount` becomes `fullBuyCount`.
    static void ChangeItemBuyCountToFull(std::vector<Shared<ItemState>>& list, std::int32_t itemId);
    static void ChangeItemFullBuyCount(std::vector<Shared<ItemState>>& list, std::int32_t itemId, std::int32_t count,
                                       bool deltaMode);

private:
    static Shared<ItemState> Find(const std::vector<Shared<ItemState>>& list, std::int32_t itemId);
    static ItemState& FindOrAdd(std::vector<Shared<ItemState>>& list, std::int32_t itemId);
};

/// Special offers: one entry per offer type and the record's format version.
class SpecialOfferData {
public:
    std::vector<Shared<SpecialOfferItem>> offers;
    std::int32_t v = 0;

    static constexpr std::int32_t CurrentVersion = 1;

    void Bind(Core::Fields& fields);
    /// Shares the source's entries in a new list; `v` stays.
    void CopyFrom(const SpecialOfferData& source);

    /// The first entry of the type; a new one is appended when there is none.
    Shared<SpecialOfferItem> GetOffer(Game::BankType offerType);
    /// Moves a record written before version 1 to the current bank types.
    void FixVersion();
    /// The current type of a type number stored before version 1.
    static Game::BankType GetTypeByLegacyId(std::int32_t legacyId);
};

}  // namespace Quorlin::Game::Save
