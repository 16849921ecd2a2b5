#pragma once

#include <optional>

#include "library/core/BaseLibItem.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// The reward of a chapter or a quest range.
class QuestDropLibItem : public BaseLibItem {
public:
    DropDataList drop;

    /// The reward set of `drop`, built on first use and kept.
    const Game::Drops& GetDrops() const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, drop);
    }

private:
    mutable std::optional<Game::Drops> _drops;
};

}  // namespace Quorlin::Game
