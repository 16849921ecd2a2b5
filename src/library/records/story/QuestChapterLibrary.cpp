#include "library/records/story/QuestChapterLibrary.h"

#include <algorithm>
#include <cstdint>

#include "library/records/story/QuestLibItem.h"

namespace Quorlin::Game {

QuestChapterLibrary::QuestChapterLibrary() : BaseItemListLibrary("questChapter", false) {}

int QuestChapterLibrary::CompareByPriority(const QuestChapterLibItem& first, const QuestChapterLibItem& second) {
    // The sign of the difference, taken wide: priorities far apart (a negative one against a
    // large one) would overflow and sort the chapters out of order.
    const auto difference = static_cast<std::int64_t>(first.priority) - second.priority;
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

void QuestChapterLibrary::OnLoaded() {
    // A copy of the list: the data set keeps its own order, and equal priorities keep theirs.
    _sortedItems = EnumerateItems();
    std::stable_sort(_sortedItems.begin(), _sortedItems.end(),
                     [](const auto& a, const auto& b) { return CompareByPriority(*a, *b) < 0; });
}

void QuestChapterLibrary::OnClear() { _sortedItems.clear(); }

Core::Shared<QuestChapterLibItem> QuestChapterLibrary::GetByOrder(int order) const {
    if (order < 0 || order >= static_cast<int>(_sortedItems.size())) return {};
    return _sortedItems[order];
}

int QuestChapterLibrary::GetItemOrder(const QuestChapterLibItem* chapter) const {
    if (!chapter) return -1;
    for (int order = 0; order < static_cast<int>(_sortedItems.size()); ++order)
        if (_sortedItems[order].Get() == chapter) return order;
    return -1;
}

Core::Shared<QuestChapterLibItem> QuestChapterLibrary::GetByQuest(int questId) const {
    for (const auto& chapter : _sortedItems)
        if (chapter->GetRangeByQuestId(questId)) return chapter;
    return {};
}

Core::Shared<QuestChapterLibItem> QuestChapterLibrary::GetByQuest(const QuestLibItem* quest) const {
    return quest ? GetByQuest(quest->id) : Core::Shared<QuestChapterLibItem>();
}

}  // namespace Quorlin::Game
