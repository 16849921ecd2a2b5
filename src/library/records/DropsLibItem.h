#pragma once

#include <optional>

#include "library/core/frame/BaseLibItem.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// A record that is a reward and nothing else: its `drop` records and the set built from them.
class DropsLibItem : public BaseLibItem {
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
