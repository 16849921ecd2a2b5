/*
 * Draws from a weighted list and turns the winning entry into applied rewards. The two static
 * helpers work on a 64-bit sum of weights: one picks the point where a draw lands, the other
 * narrows the sum to an int. Once an entry is chosen, its ConvertToApplyingDrops writes into the
 * caller's set and returns that same reference, so calls can be chained. The constructors build
 * the reward item once, and later conversions read it without changing the entry.
 */
#include "library/rewards/LootboxDropItem.h"

#include <algorithm>
#include <limits>

#include "base/Random.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

// Totals below the int limit use the int range call, whose upper bound is exclusive. The
// comparison is strict so that the added 1 still fits: the largest total taken here is 2147483646,
// which gives a bound of 2147483647.
std::int64_t LootboxDropItem::DrawPoint(std::int64_t totalWeight) {
    if (totalWeight < std::numeric_limits<int>::max()) return Core::Random::Range(1, ClampWeight(totalWeight) + 1);
    // The remainder runs from 0 to the total less 1, and the added 1 shifts it to 1 up to the
    // total. With a total of 3000000000, a raw value of 7000000000 leaves 1000000000 and lands on
    // 1000000001.
    return 1 + static_cast<std::int64_t>(Core::Random::NextU64() % static_cast<std::uint64_t>(totalWeight));
}

int LootboxDropItem::ClampWeight(std::int64_t totalWeight) {
    // The clamp must come before the cast, which would otherwise change the value: 3000000000 is
    // reported as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(totalWeight, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LootboxCategoryCurrencyDropItem::LootboxCategoryCurrencyDropItem(int weight, int currencyId, int count)
    : LootboxDropItem(weight), money(Core::MakeShared<MoneyDropItem>(currencyId, count)) {}

Drops& LootboxCategoryCurrencyDropItem::ConvertToApplyingDrops(Drops& drops) const {
    // Passes the entry's own shared item, so repeated conversions hand over the same object.
    drops.AddUpDropPart(money);
    return drops;
}

LootboxCategoryBoostDropItem::LootboxCategoryBoostDropItem(int weight, int boostId, int count)
    : LootboxDropItem(weight), boost(Core::MakeShared<BoostDropItem>(boostId, count)) {}

Drops& LootboxCategoryBoostDropItem::ConvertToApplyingDrops(Drops& drops) const {
    drops.AddUpDropPart(boost);
    return drops;
}

LootboxCategoryUnlimitedBoostDropItem::LootboxCategoryUnlimitedBoostDropItem(int weight, int boostId, int count)
    : LootboxDropItem(weight) {
    (void)boostId, (void)count;  // unlimited boosts are not won from a lootbox
}

// The set comes back unchanged, so a draw that lands on this entry adds nothing.
Drops& LootboxCategoryUnlimitedBoostDropItem::ConvertToApplyingDrops(Drops& drops) const { return drops; }

LootboxInfLivesDropItem::LootboxInfLivesDropItem(int weight, int duration)
    : LootboxDropItem(weight), infiniteLives(Core::MakeShared<InfiniteLivesDropItem>(duration)) {}

Drops& LootboxInfLivesDropItem::ConvertToApplyingDrops(Drops& drops) const {
    // Only the amount is handed over here, not the item itself.
    drops.AddInfiniteLivesDrop(infiniteLives->value);
    return drops;
}

LootboxWardrobeSkinDropItem::LootboxWardrobeSkinDropItem(int weight, int skin)
    : LootboxDropItem(weight), wardrobeSkin(Core::MakeShared<WardrobeSkinDropItem>(skin)) {}

Drops& LootboxWardrobeSkinDropItem::ConvertToApplyingDrops(Drops& drops) const {
    drops.AddWardrobeSkin(wardrobeSkin->id);
    return drops;
}

LootboxDecorDropItem::LootboxDecorDropItem(int weight, int id)
    : LootboxDropItem(weight), decor(Core::MakeShared<DecorSkinDropItem>(id)) {}

Drops& LootboxDecorDropItem::ConvertToApplyingDrops(Drops& drops) const {
    drops.AddDecorSkin(decor->id);
    return drops;
}

}  // namespace Quorlin::Game
