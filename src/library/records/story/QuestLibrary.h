#pragma once

#include <string>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/QuestLibItem.h"

namespace Quorlin::Game {

class QuestChapterLibItem;

/// The quests. A quest without a bundle does not make a data set invalid.
class QuestLibrary : public BaseItemListLibrary<QuestLibrary, QuestLibItem> {
public:
    QuestLibrary();

    /// The first quest whose decor record's scene path equals the path exactly.
    Core::Shared<QuestLibItem> GetQuestByDecorPath(const std::string& path) const;
    Core::Shared<QuestChapterLibItem> GetChapterByDecorPath(const std::string& path) const;
};

}  // namespace Quorlin::Game
