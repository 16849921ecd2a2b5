#pragma once

#include <vector>

#include "library/rewards/PriceData.h"
#include "library/rewards/PriceItem.h"

namespace Quorlin::Game {

/// What a quest, market item, retry or boost costs: money items and a lives item. A price is a
/// value: copies share their items until one changes an item, which it clones first.
class Price {
public:
    std::vector<Core::Shared<MoneyPriceItem>> moneyPriceItems;
    Core::Shared<LivesPriceItem> lives;

    Price();
    explicit Price(const PriceDataList& records);
    /// Shared records, as the control record holds them; an empty entry adds nothing.
    explicit Price(const SharedPriceDataList& records);

    void AddMoneyPrice(const PriceData& record);
    void AddLivesPrice(const PriceData& record);

    /// The value of the last money item of the currency, 0 without one.
    int GetCurrencyCount(int currencyId) const;
    int GetSoft() const;
    int GetHard() const;
    bool IsEmpty() const;
    Price Clone() const;

    void SubstractPricePart(const PriceItem& item);
    void ChangeMoneyItem(int currencyId, int delta);
    void ChangeLivesItem(int delta);
    /// With the control record's advert conversion on, turns the price into a hard-currency one.
    void ConverseNpcAd();

private:
    void AddRecord(const PriceData& record);
    template <class T>
    static T& Own(Core::Shared<T>& item);
};

}  // namespace Quorlin::Game
