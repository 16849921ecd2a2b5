/*
 * Binds the special offers to their stored form, each offer carrying two nested lists of item
 * counters.
 */
#include "player/save/SpecialOfferData.h"

#include "library/records/BankType.h"
#include "player/save/SaveFields.h"

namespace Quorlin::Game::Save {

void ItemState::Bind(Core::Fields& fields) { FIELDS(fields, itemId, buyCount, showCount, fullBuyCount); }

void SpecialOfferItem::Bind(Core::Fields& fields) {
    FIELDS(fields, type, bankId);
    ValueList(fields, "bankIds", bankIds);
    FIELDS(fields, marketId, beginShowTime, beginBuyTime, windowShowedInCurrentCondition, crystalsInMoneyBox);
    // Bound by an explicit key because the stored key differs from the member's name.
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
    // Only pointers are copied: editing an offer later shows in both records, while adding or
    // removing one affects a single list.
    if (&source != this) offers = source.offers;
}

}  // namespace Quorlin::Game::Save
