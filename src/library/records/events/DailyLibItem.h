#pragma once

#include <optional>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// A daily-bonus calendar: a reward per day, for the players its targeting admits.
class DailyLibItem : public BaseLibItem {
public:
    struct Day {
        DropDataList dayDrop;
        /// The day's reward set, built on first use and kept.
        const Game::Drops& Drop() const;
        void Bind(Core::Fields& fields) { FIELDS(fields, dayDrop); }

    private:
        mutable std::optional<Game::Drops> _drop;
    };

    int typeId = 0;
    int priority = 0;
    std::vector<Day> days;
    TargetingList targeting;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, typeId, priority, days, targeting);
    }
};

}  // namespace Quorlin::Game
