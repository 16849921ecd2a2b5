/*
 * Draws lootbox prizes by weight. A draw points `_drop` at the caller's list, `NextRewardCategory`
 * picks a record from it, and `PrizeOf` turns that record into a prize. Weights are summed in 64
 * bits and clamped only where a getter returns an int.
 */
#include "library/rewards/CategoryDrop.h"

#include <stdexcept>
#include <utility>

#include "base/Random.h"

namespace Quorlin::Game {

namespace {

template <class Entry>
bool HasCategoryEntries(const std::optional<std::vector<Entry>>& list) {
    return list && !list->empty();
}

/// Calls `visit` with each weight of the record's category list, in order; a category is the
/// first non-empty list of the fixed order.
template <class F>
void ForEachWeight(const DropData& record, F&& visit) {
    const auto& data = record.data;
    auto walk = [&](const auto& list) {
        for (const auto& entry : *list) visit(entry.weight);
    };
    // Only one list counts: a record with both currency and boost entries contributes just its
    // currency weights.
    if (HasCategoryEntries(data.currencyCategory))
        walk(data.currencyCategory);
    else if (HasCategoryEntries(data.boostsCategory))
        walk(data.boostsCategory);
    else if (HasCategoryEntries(data.unlBoostsCategory))
        walk(data.unlBoostsCategory);
    else if (HasCategoryEntries(data.infLivesCategory))
        walk(data.infLivesCategory);
    else if (HasCategoryEntries(data.wardrobeSkinsCategory))
        walk(data.wardrobeSkinsCategory);
    else if (HasCategoryEntries(data.decorCategory))
        walk(data.decorCategory);
}

/// The shuffle's own generator, made at first use; its seed comes from the process's random
/// source, so a test that seeds that source repeats the shuffle too.
Core::SeededRandom& ShuffleRandom() {
    // The seed is taken once, at the first call, so seeding the source later does not change this
    // generator.
    static Core::SeededRandom random(Core::Random::NextU64());
    return random;
}

Drops PrizeOf(const DropData& record) {
    // The set is built from a copy of the record, so the caller's record is not the one it works
    // on.
    Drops prize(DropDataList{record});
    prize.GetLootboxReward();
    return prize;
}

}  // namespace

DropDataList* CategoryDrop::_drop = nullptr;

std::int64_t CategoryDrop::TotalWeight(const DropData& record) {
    std::int64_t sum = 0;
    ForEachWeight(record, [&](int weight) { sum += weight; });
    return sum;
}

std::int64_t CategoryDrop::TotalWeightOfDrop() {
    std::int64_t sum = 0;
    if (_drop)
        for (const auto& record : *_drop) sum += TotalWeight(record);
    return sum;
}

int CategoryDrop::GetCategoryWeight(const DropData& record) {
    return LootboxDropItem::ClampWeight(TotalWeight(record));
}

int CategoryDrop::GetSumOfDropWeights() { return LootboxDropItem::ClampWeight(TotalWeightOfDrop()); }

const DropData& CategoryDrop::NextRewardCategory() {
    // With records totalling 5 and 3 and a drawn point of 6, the running sum is 5 after the first
    // record and passes 6 inside the second, which is returned.
    std::int64_t drawn = LootboxDropItem::DrawPoint(TotalWeightOfDrop());
    std::int64_t sum = 0;
    if (_drop)
        for (const auto& record : *_drop) {
            bool reached = false;
            ForEachWeight(record, [&](int weight) {
                // The walk cannot stop early, so this keeps later entries from overwriting the
                // hit.
                if (reached) return;
                sum += weight;
                // The weight test keeps a zero-weight entry from winning when the sum already
                // equals the drawn point.
                reached = sum >= drawn && weight > 0;
            });
            if (reached) return record;
        }
    throw std::runtime_error("Random value grater than all categories weight!");
}

Drops CategoryDrop::GetReward(DropDataList& categories) {
    _drop = &categories;
    return PrizeOf(NextRewardCategory());
}

std::vector<Drops> CategoryDrop::GetSequenceOfRewards(DropDataList& categories, int count) {
    _drop = &categories;
    std::vector<Drops> prizes;
    if (count <= 0) return prizes;
    // No category is drawn here, so even a record of weight 0 gives its prize.
    if (count == static_cast<int>(categories.size())) {
        for (const auto& record : categories) prizes.push_back(PrizeOf(record));
        ShuffledDropItems(prizes);
        return prizes;
    }
    for (int i = 0; i < count; ++i) {
        const DropData& record = NextRewardCategory();
        // The prize is made before the erase, because `record` refers into `categories` and the
        // erase invalidates it.
        prizes.push_back(PrizeOf(record));
        // The record lies in the vector's own storage, so the pointer difference is its index.
        // Erasing it also takes its weight out of the next draw, as `_drop` is this same list.
        auto index = &record - categories.data();
        categories.erase(categories.begin() + index);
    }
    return prizes;
}

std::vector<Drops>& CategoryDrop::ShuffledDropItems(std::vector<Drops>& prizes) {
    auto& random = ShuffleRandom();
    // Each pass swaps a random slot below `k` with the last open one, then closes it: for 3 prizes
    // slot 2 is settled first, then slot 1. Lists of 0 or 1 stay as they are.
    for (int k = static_cast<int>(prizes.size()); k > 1;) {
        int j = random.Range(0, k);
        --k;
        std::swap(prizes[j], prizes[k]);
    }
    return prizes;
}

}  // namespace Quorlin::Game
