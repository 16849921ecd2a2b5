/*
 * Builds a price from stored records and lets callers pay it off part by part. Records are merged
 * into one money item per currency and a single lives item, which the default constructor creates
 * so that the other methods can read it unchecked. Copies of a price share items, so the methods
 * that change an amount go through Own first, while ConverseNpcAd swaps in a new item instead.
 */
#include "library/rewards/Price.h"

#include <string>

#include "framework/Debug.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/CurrencyLibrary.h"

namespace Quorlin::Game {

// Call it before writing to an item. With a use count above 1 the slot gets a fresh item with the
// same values, and the other holders keep the old one; a sole holder is changed in place. The slot
// must not be empty.
template <class T>
T& Price::Own(Core::Shared<T>& item) {
    // A copy of this price may hold the item too: change an item of our own.
    if (item.Std().use_count() > 1) {
        if constexpr (std::is_same_v<T, LivesPriceItem>)
            item = Core::MakeShared<LivesPriceItem>(item->value);
        else
            item = Core::MakeShared<MoneyPriceItem>(item->id, item->value);
    }
    return *item;
}

Price::Price() : lives(Core::MakeShared<LivesPriceItem>(0)) {}

Price::Price(const PriceDataList& records) : Price() {
    for (const auto& record : records) AddRecord(record);
}

Price::Price(const SharedPriceDataList& records) : Price() {
    for (const auto& record : records)
        if (record) AddRecord(*record);
}

// Kinds other than lives and currency are skipped without an error.
void Price::AddRecord(const PriceData& record) {
    if (record.Id() == PriceItem::LIVES)
        AddLivesPrice(record);
    else if (record.Id() == PriceItem::CURRENCY)
        AddMoneyPrice(record);
}

void Price::AddMoneyPrice(const PriceData& record) {
    // A record without a currency list adds nothing.
    if (!record.data.currency) return;
    for (const auto& entry : *record.data.currency) {
        bool added = false;
        for (auto& item : moneyPriceItems) {
            if (item->id != entry.currencyID) continue;
            Own(item).value += entry.count;
            added = true;
        }
        // Later entries of the same currency add to the item made here: counts of 50 and 20 end as
        // one item of 70.
        if (!added) moneyPriceItems.push_back(Core::MakeShared<MoneyPriceItem>(entry.currencyID, entry.count));
    }
}

// Sets the lives instead of adding to them, so with several lives records the last one counts.
void Price::AddLivesPrice(const PriceData& record) { Own(lives).value = record.data.lives; }

int Price::GetCurrencyCount(int currencyId) const {
    int count = 0;
    for (const auto& item : moneyPriceItems)
        if (item->id == currencyId) count = item->value;
    return count;
}

int Price::GetSoft() const { return GetCurrencyCount(CurrencyLibrary::SOFT_ID); }

int Price::GetHard() const { return GetCurrencyCount(CurrencyLibrary::HARD_ID); }

// Tests for amounts other than 0, so a price whose items are all 0 is empty and an overpaid,
// negative one is not.
bool Price::IsEmpty() const {
    for (const auto& item : moneyPriceItems)
        if (item->value != 0) return false;
    return lives->value == 0;
}

// Copies the items at once, unlike a plain copy, so the two prices share nothing from the start.
Price Price::Clone() const {
    Price copy;
    for (const auto& item : moneyPriceItems)
        copy.moneyPriceItems.push_back(Core::MakeShared<MoneyPriceItem>(item->id, item->value));
    copy.lives = Core::MakeShared<LivesPriceItem>(lives->value);
    return copy;
}

// The id and amount are passed on by value, so the part may be one of this price's own items.
void Price::SubstractPricePart(const PriceItem& item) {
    if (item.type == PriceItem::LIVES)
        ChangeLivesItem(-item.value);
    else if (item.type == PriceItem::CURRENCY)
        ChangeMoneyItem(item.id, -item.value);
}

void Price::ChangeMoneyItem(int currencyId, int delta) {
    for (auto& item : moneyPriceItems) {
        if (item->id != currencyId) continue;
        // An overpaid amount is logged but kept: paying 8 off 5 leaves -3. A currency that the
        // price lacks changes nothing.
        int value = Own(item).value += delta;
        if (value < 0)
            Core::Debug::LogError("Price : ChangeMoneyItem -> CurrencyID : " + std::to_string(currencyId) + ", " +
                                  std::to_string(value));
    }
}

void Price::ChangeLivesItem(int delta) {
    int value = Own(lives).value += delta;
    if (value < 0) Core::Debug::LogError("Price : ChangeLivesItem -> " + std::to_string(value));
}

void Price::ConverseNpcAd() {
    auto control = ControlLibrary::Instance();
    if (!control || !control->Client() || !control->Client()->adConversion.platforms) return;
    // A new item is put in the first slot instead of editing the old one, so copies that share the
    // old item keep their price.
    auto hard = Core::MakeShared<MoneyPriceItem>(CurrencyLibrary::HARD_ID, control->Client()->adConversion.npcSkinCoef);
    if (moneyPriceItems.empty())
        moneyPriceItems.push_back(std::move(hard));
    else
        moneyPriceItems.front() = std::move(hard);
}

}  // namespace Quorlin::Game
