#pragma once

#include <cstdint>
#include <vector>

#include "library/rewards/DropData.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// Weighted draws of prizes from lootbox category records: a category by the total weight of its
/// entries, then one entry inside it. Draws share process-wide state, so one draw must end
/// before another starts.
class CategoryDrop {
public:
    /// One prize, with repetition: the list is not changed.
    static Drops GetReward(DropDataList& categories);
    /// `count` prizes. With as many prizes as records, each record gives one and the prizes are
    /// shuffled; otherwise drawn records leave `categories` (callers pass a copy).
    static std::vector<Drops> GetSequenceOfRewards(DropDataList& categories, int count);
    /// Shuffles in place with the class's own generator and returns the same list.
    static std::vector<Drops>& ShuffledDropItems(std::vector<Drops>& prizes);

    /// The record of the current list chosen by weight; throws
    /// "Random value grater than all categories weight!" when nothing can be drawn.
    static const DropData& NextRewardCategory();
    static int GetSumOfDropWeights();
    /// The summed entry weights of a record's category list; 0 without one.
    static int GetCategoryWeight(const DropData& record);

private:
    static std::int64_t TotalWeight(const DropData& record);
    static std::int64_t TotalWeightOfDrop();

    /// The caller's list for the draw under way (not a copy: a sequence removes its drawn records
    /// from it). It is read only inside the draws, and keeps pointing at the caller's last list.
    static DropDataList* _drop;
};

}  // namespace Quorlin::Game
