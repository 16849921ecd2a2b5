/*
 * Answers questions about one ordered list of quests: its kind, its reward, where a quest stands,
 * which quests are open and which comes next. The position lookup also serves the containment
 * check and the search for the next quest.
 */
#include "library/records/story/QuestRangeLibItem.h"

#include <algorithm>
#include <cstring>

#include "library/records/story/QuestDropLibrary.h"

namespace Quorlin::Game {

QuestRangeLibItem::EQuestType QuestRangeLibItem::Type() const {
    // The match is exact and case-sensitive; any other text gives Unknown, and Empty is not
    // returned here.
    if (type == DECORATING_TYPE) return EQuestType::Decorating;
    if (type == WARDROBE_TYPE) return EQuestType::Wardrobe;
    if (type == MAKEUP_TYPE) return EQuestType::Makeup;
    return EQuestType::Unknown;
}

std::optional<Game::Drops> QuestRangeLibItem::GetDrops() const { return QuestDropLibrary::FindDrops(drop); }

int QuestRangeLibItem::GetQuestOrderById(int questId) const {
    for (int index = 0; index < static_cast<int>(quests.size()); ++index)
        if (quests[index].questId == questId) return index;
    return -1;
}

std::vector<int> QuestRangeLibItem::GetActiveQuests(const std::vector<int>& completedQuestIds) const {
    auto completed = [&](int questId) {
        return std::find(completedQuestIds.begin(), completedQuestIds.end(), questId) != completedQuestIds.end();
    };
    std::vector<int> active;
    for (const auto& entry : quests) {
        if (completed(entry.questId)) continue;
        // `all_of` is true for an empty list, so an entry without requirements is active until
        // completed.
        if (std::all_of(entry.requirements.begin(), entry.requirements.end(), completed))
            active.push_back(entry.questId);
    }
    return active;
}

int QuestRangeLibItem::TryGetNextQuestId(int questId) const {
    int index = GetQuestOrderById(questId);
    // With 3 entries, index 2 gives 3 >= 3, so the last quest has no successor.
    if (index == -1 || index + 1 >= static_cast<int>(quests.size())) return -1;
    return quests[index + 1].questId;
}

}  // namespace Quorlin::Game
