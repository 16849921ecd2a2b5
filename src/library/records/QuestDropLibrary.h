#pragma once

#include "library/core/BaseItemListLibrary.h"
#include "library/records/QuestDropLibItem.h"

namespace Quorlin::Game {

/// The chapter and range rewards, sorted by id.
class QuestDropLibrary : public BaseItemListLibrary<QuestDropLibrary, QuestDropLibItem> {
public:
    QuestDropLibrary();
};

}  // namespace Quorlin::Game
