/*
 * Gathers the quest-chain indexes of a list of needs into one flat list, in the order of the
 * needs.
 */
#include "library/records/story/NeedData.h"

namespace Quorlin::Game {

std::vector<int> NeedData::MergeQuestChainIndexes() const {
    std::vector<int> indexes;
    if (data.questChain)
        for (const auto& entry : *data.questChain) indexes.push_back(entry.index);
    return indexes;
}

Needs::Needs(const std::vector<NeedData>& needs) {
    for (const auto& need : needs) {
        // Needs of another kind are skipped even if they carry indexes; duplicates are kept.
        if (need._id != QUEST_CHAIN_ID_NEED) continue;
        auto indexes = need.MergeQuestChainIndexes();
        questChainIDs.insert(questChainIDs.end(), indexes.begin(), indexes.end());
    }
}

}  // namespace Quorlin::Game
