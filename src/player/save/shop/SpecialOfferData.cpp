/*
 * Stores the special offers and, for each, how often its bank and market items were bought or
 * shown. GetOffer finds or creates an offer, and the static helpers of SpecialOfferItem work on
 * whichever item list they are given. Helpers that read leave the list alone, while those that
 * change a counter add a missing entry first. FixVersion converts offer types from older numbering
 * and belongs after Bind, once the stored version and offers are in place.
 */
#include "player/save/shop/SpecialOfferData.h"

#include <array>
#include <stdexcept>

#include "library/records/shop/BankType.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void ItemState::Bind(Core::Fields& fields) { FIELDS(fields, itemId, buyCount, showCount, fullBuyCount); }

void SpecialOfferItem::Bind(Core::Fields& fields) {
    FIELDS(fields, type, bankId);
    ValueList(fields, "bankIds", bankIds);
    FIELDS(fields, marketId, beginShowTime, beginBuyTime, windowShowedInCurrentCondition, crystalsInMoneyBox);
    Core::Field(fields, PrevCrystalsKey, prevCrystalsInMoneyBox);
    FIELDS(fields, lastDailyRewardTimestamp, dailyRewardCounter, windowShowed, wasMissed);
    RecordList(fields, "boughtBankItems", boughtBankItems);
    RecordList(fields, "boughtMarketItems", boughtMarketItems);
}

void SpecialOfferData::Bind(Core::Fields& fields) {
    RecordList(fields, "offers", offers);
    FIELDS(fields, v);
}

void SpecialOfferData::CopyFrom(const SpecialOfferData& source) {
    // Copies the handles, so both records hold the same offer objects; an offer added later by
    // GetOffer joins only the list it was called on.
    if (&source != this) offers = source.offers;
}

// Never returns empty: without a match it creates an offer of this type and stores it, so even a
// lookup can grow the saved list.
Shared<SpecialOfferItem> SpecialOfferData::GetOffer(Game::BankType offerType) {
    for (const auto& offer : offers)
        if (offer && offer->type == offerType) return offer;
    auto offer = MakeShared<SpecialOfferItem>(offerType);
    offers.push_back(offer);
    return offer;
}

// The version check makes the conversion run once; a second pass would take already converted
// types for legacy numbers and map them again.
void SpecialOfferData::FixVersion() {
    if (v == CurrentVersion) return;
    v = CurrentVersion;
    for (const auto& offer : offers)
        if (offer) offer->type = GetTypeByLegacyId(static_cast<std::int32_t>(offer->type));
}

Game::BankType SpecialOfferData::GetTypeByLegacyId(std::int32_t legacyId) {
    using Game::BankType;
    // The position is the legacy number, so entries must not be reordered or removed: 6 gives
    // Conversion, 8 gives MoneyBox, and 4 and 5 hold their places with None. Both 12 and −1
    // (4,294,967,295 once unsigned) lie outside and give None.
    static constexpr std::array legacy{
        BankType::SimpleBank, BankType::Bundle,      BankType::BestPrice,       BankType::MostPopular,
        BankType::None,       BankType::None,        BankType::Conversion,      BankType::WithImage,
        BankType::MoneyBox,   BankType::SimpleOffer, BankType::ConversionEvent, BankType::WithImageEvent};
    // Unsigned, so a negative number falls outside the table like any other unknown one.
    const auto index = static_cast<std::uint32_t>(legacyId);
    return index < legacy.size() ? legacy[index] : BankType::None;
}

namespace {

// Returns a reference so that one switch serves both reading and writing. A value outside the two
// cases, possible through a cast, throws.
std::int32_t& Counter(ItemState& state, SpecialOfferItem::CounterType counterType) {
    switch (counterType) {
        case SpecialOfferItem::CounterType::Buy:
            return state.buyCount;
        case SpecialOfferItem::CounterType::Show:
            return state.showCount;
    }
    throw std::invalid_argument("invalid counter type");
}

}  // namespace

Shared<ItemState> SpecialOfferItem::Find(const std::vector<Shared<ItemState>>& list, std::int32_t itemId) {
    for (const auto& state : list)
        if (state && state->itemId == itemId) return state;
    return {};
}

// The reference is to the shared object, not to a vector slot, so it survives growth of the list
// for as long as a handle keeps the entry alive.
ItemState& SpecialOfferItem::FindOrAdd(std::vector<Shared<ItemState>>& list, std::int32_t itemId) {
    if (auto state = Find(list, itemId)) return *state;
    auto state = MakeShared<ItemState>();
    state->itemId = itemId;
    list.push_back(state);
    return *state;
}

std::int32_t SpecialOfferItem::GetItemBuyOrShowCount(const std::vector<Shared<ItemState>>& list, std::int32_t itemId,
                                                     CounterType counterType) {
    auto state = Find(list, itemId);
    if (!state) {
        // A default entry stands in, so an unknown item yields the default count, the counter type
        // is still checked and the list does not grow.
        ItemState none;
        return Counter(none, counterType);
    }
    return Counter(*state, counterType);
}

bool SpecialOfferItem::TestItemBought(const std::vector<Shared<ItemState>>& list, std::int32_t itemId,
                                      bool useFullBuyCount) {
    auto state = Find(list, itemId);
    if (!state) return false;
    // The comparison is strict: with `fullBuyCount` 2, a `buyCount` of 3 is bought but 2 is not.
    // Without the flag, one purchase is enough.
    return useFullBuyCount ? state->buyCount > state->fullBuyCount : state->buyCount > 0;
}

std::int32_t SpecialOfferItem::ChangeItemBuyOrShowCount(std::vector<Shared<ItemState>>& list, std::int32_t itemId,
                                                        CounterType counterType, std::int32_t count, bool deltaMode) {
    // The type is checked before an entry is added for it.
    ItemState probe;
    (void)Counter(probe, counterType);
    auto& counter = Counter(FindOrAdd(list, itemId), counterType);
    // With a counter at 2 and `count` 3, delta mode gives 5 and the other mode gives 3.
    counter = deltaMode ? counter + count : count;
    return counter;
}

// Makes the two counts equal, so TestItemBought with `useFullBuyCount` answers false until
// `buyCount` rises again.
void SpecialOfferItem::ChangeItemBuyCountToFull(std::vector<Shared<ItemState>>& list, std::int32_t itemId) {
    auto& state = FindOrAdd(list, itemId);
    state.buyCount = state.fullBuyCount;
}

// Leaves `buyCount` alone, so raising the full count can turn a bought item into one not bought
// under `useFullBuyCount`.
void SpecialOfferItem::ChangeItemFullBuyCount(std::vector<Shared<ItemState>>& list, std::int32_t itemId,
                                              std::int32_t count, bool deltaMode) {
    auto& state = FindOrAdd(list, itemId);
    state.fullBuyCount = deltaMode ? state.fullBuyCount + count : count;
}

}  // namespace Quorlin::Game::Save
