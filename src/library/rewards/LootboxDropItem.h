#pragma once

#include <cstdint>

#include "library/rewards/DropItem.h"

namespace Quorlin::Game {

class Drops;

/// A weighted entry of a lootbox category: what a draw may win, with its chance as a weight.
class LootboxDropItem : public Core::Object {
public:
    int weight = 0;

    /// Adds the entry's reward to `drops` and returns that same set.
    virtual Drops& ConvertToApplyingDrops(Drops& drops) const = 0;

    /// Where a weighted draw lands: a whole number from 1 to `totalWeight` from the process's random
    /// source, 1 when the total is below 1. Totals are summed in 64 bits, so weights that a served
    /// library sets too high never overflow.
    static std::int64_t DrawPoint(std::int64_t totalWeight);
    /// A 64-bit total as the int the weight sums report, held at the int range.
    static int ClampWeight(std::int64_t totalWeight);

protected:
    explicit LootboxDropItem(int weight) : weight(weight) {}
};

using LootboxDropItemList = std::vector<Core::Shared<LootboxDropItem>>;

class LootboxCategoryCurrencyDropItem : public LootboxDropItem {
public:
    LootboxCategoryCurrencyDropItem(int weight, int currencyId, int count);
    Drops& ConvertToApplyingDrops(Drops& drops) const override;
    Core::Shared<MoneyDropItem> money;
};

class LootboxCategoryBoostDropItem : public LootboxDropItem {
public:
    LootboxCategoryBoostDropItem(int weight, int boostId, int count);
    Drops& ConvertToApplyingDrops(Drops& drops) const override;
    Core::Shared<BoostDropItem> boost;
};

/// Keeps only its weight: unlimited boosts cannot be won from a lootbox.
class LootboxCategoryUnlimitedBoostDropItem : public LootboxDropItem {
public:
    LootboxCategoryUnlimitedBoostDropItem(int weight, int boostId, int count);
    Drops& ConvertToApplyingDrops(Drops& drops) const override;
};

class LootboxInfLivesDropItem : public LootboxDropItem {
public:
    LootboxInfLivesDropItem(int weight, int duration);
    Drops& ConvertToApplyingDrops(Drops& drops) const override;
    Core::Shared<InfiniteLivesDropItem> infiniteLives;
};

class LootboxWardrobeSkinDropItem : public LootboxDropItem {
public:
    LootboxWardrobeSkinDropItem(int weight, int skin);
    Drops& ConvertToApplyingDrops(Drops& drops) const override;
    Core::Shared<WardrobeSkinDropItem> wardrobeSkin;
};

class LootboxDecorDropItem : public LootboxDropItem {
public:
    LootboxDecorDropItem(int weight, int id);
    Drops& ConvertToApplyingDrops(Drops& drops) const override;
    Core::Shared<DecorSkinDropItem> decor;
};

}  // namespace Quorlin::Game
