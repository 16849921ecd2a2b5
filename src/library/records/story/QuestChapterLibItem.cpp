/*
 * Answers where a quest stands in a chapter and which quests the chapter holds. The quest lookups
 * share one walk over the chapter's range ids, which resolves each id in the range library, and
 * each passes a visitor that collects or stops. PostLoad must run first, since it gives the bundle
 * and character links their ids.
 */
#include "library/records/story/QuestChapterLibItem.h"

#include "library/core/BundleLibrary.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/story/QuestDropLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"

namespace Quorlin::Game {

void QuestChapterLibItem::PostLoad() {
    _assetBundle.SetId(bundle);
    _npc.SetId(npc);
}

Core::Shared<BundleLibItem> QuestChapterLibItem::AssetBundle() const { return _assetBundle.Get(); }

Core::Shared<NpcLibItem> QuestChapterLibItem::Npc() const { return _npc.Get(); }

std::optional<Game::Drops> QuestChapterLibItem::GetDrops() const { return QuestDropLibrary::FindDrops(drop); }

// The visitor returns true to go on and false to stop. Without a range library it is never called,
// so callers set their "not found" result beforehand.
template <class F>
void QuestChapterLibItem::ForEachRange(F&& visit) const {
    auto library = QuestRangeLibrary::Instance();
    if (!library) return;
    for (int index = 0; index < static_cast<int>(quest.size()); ++index) {
        // The index counts skipped ids too: if the first id has no record, the second range still
        // gets index 1.
        auto range = library->GetItem(quest[index]);
        if (range && !visit(range, index)) return;
    }
}

Core::Shared<QuestRangeLibItem> QuestChapterLibItem::GetRangeByQuestId(int questId) const {
    int index = -1;
    return GetRangeByQuestId(questId, index);
}

Core::Shared<QuestRangeLibItem> QuestChapterLibItem::GetRangeByQuestId(int questId, int& rangeIndex) const {
    Core::Shared<QuestRangeLibItem> found;
    rangeIndex = -1;
    ForEachRange([&](const Core::Shared<QuestRangeLibItem>& range, int index) {
        if (!range->CheckContainsQuest(questId)) return true;
        found = range;
        rangeIndex = index;
        return false;
    });
    return found;
}

// With ranges of 3 and 4 quests, a quest at position 1 of the second range gets 3 + 1 = 4. A range
// without a record adds nothing to the count.
int QuestChapterLibItem::GetQuestOrderById(int questId) const {
    int before = 0;
    int order = -1;
    ForEachRange([&](const Core::Shared<QuestRangeLibItem>& range, int) {
        int inRange = range->GetQuestOrderById(questId);
        if (inRange == -1) {
            before += static_cast<int>(range->Quests().size());
            return true;
        }
        order = before + inRange;
        return false;
    });
    return order;
}

std::vector<Core::Shared<QuestLibItem>> QuestChapterLibItem::GetQuests() const {
    std::vector<Core::Shared<QuestLibItem>> quests;
    auto library = QuestLibrary::Instance();
    ForEachRange([&](const Core::Shared<QuestRangeLibItem>& range, int) {
        // An unknown quest keeps its place as an empty handle, so callers must test entries before
        // use.
        for (const auto& entry : range->Quests())
            quests.push_back(library ? library->GetItem(entry.questId) : Core::Shared<QuestLibItem>());
        return true;
    });
    return quests;
}

}  // namespace Quorlin::Game
