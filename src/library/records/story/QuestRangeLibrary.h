#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/QuestRangeLibItem.h"

namespace Quorlin::Game {

class QuestLibItem;

/// The quest ranges.
class QuestRangeLibrary : public BaseItemListLibrary<QuestRangeLibrary, QuestRangeLibItem> {
public:
    QuestRangeLibrary();

    /// The first range in list order that holds the quest, or absent.
    Core::Shared<QuestRangeLibItem> GetByQuest(const QuestLibItem* quest) const;
};

}  // namespace Quorlin::Game
