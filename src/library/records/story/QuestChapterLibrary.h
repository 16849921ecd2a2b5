#pragma once

#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"

namespace Quorlin::Game {

class QuestLibItem;

/// The chapters, with their order by priority.
class QuestChapterLibrary : public BaseItemListLibrary<QuestChapterLibrary, QuestChapterLibItem> {
public:
    QuestChapterLibrary();

    static int CompareByPriority(const QuestChapterLibItem& first, const QuestChapterLibItem& second);

    /// The chapter at that position of the priority order, or absent.
    Core::Shared<QuestChapterLibItem> GetByOrder(int order) const;
    /// The chapter's position in the priority order, -1 when absent.
    int GetItemOrder(const QuestChapterLibItem* chapter) const;
    /// The first chapter in priority order whose ranges hold the quest, or absent.
    Core::Shared<QuestChapterLibItem> GetByQuest(int questId) const;
    Core::Shared<QuestChapterLibItem> GetByQuest(const QuestLibItem* quest) const;
    const std::vector<Core::Shared<QuestChapterLibItem>>& SortedItems() const { return _sortedItems; }

protected:
    void OnLoaded() override;
    void OnClear() override;

private:
    std::vector<Core::Shared<QuestChapterLibItem>> _sortedItems;
};

}  // namespace Quorlin::Game
