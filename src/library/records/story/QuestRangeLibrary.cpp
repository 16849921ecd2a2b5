/*
 * Finds the range a quest belongs to by scanning the ranges for the quest's id; a null quest gives
 * an absent result.
 */
#include "library/records/story/QuestRangeLibrary.h"

#include "library/records/story/QuestLibItem.h"

namespace Quorlin::Game {

QuestRangeLibrary::QuestRangeLibrary() : BaseItemListLibrary("questRange", false) {}

Core::Shared<QuestRangeLibItem> QuestRangeLibrary::GetByQuest(const QuestLibItem* quest) const {
    if (!quest) return {};
    for (const auto& range : EnumerateItems())
        if (range->CheckContainsQuest(quest->id)) return range;
    return {};
}

}  // namespace Quorlin::Game
