#pragma once

#include <optional>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/QuestDropLibItem.h"

namespace Quorlin::Game {

/// The chapter and range rewards, sorted by id.
class QuestDropLibrary : public BaseItemListLibrary<QuestDropLibrary, QuestDropLibItem> {
public:
    QuestDropLibrary();

    /// The reward set of the record `dropId`, absent without one: how chapters and ranges read theirs.
    static std::optional<Game::Drops> FindDrops(int dropId);
};

}  // namespace Quorlin::Game
