#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// Shows of one bank item while the player's level lay in its current range (−1 = open bound).
class LevelRangeShowItem {
public:
    std::int32_t bankId = 0;
    std::int32_t currentNumOfShows = 0;
    std::int32_t currentMin = 0;
    std::int32_t currentMax = 0;

    void Bind(Core::Fields& fields);
};

/// Shows of bank offers per level range. A new record has no list.
class LevelRangeShowsData {
public:
    using Items = std::vector<Shared<LevelRangeShowItem>>;

    /// Shared with a record that copied it.
    Shared<Items> levelRangeShowItems;

    void Bind(Core::Fields& fields);
    /// Takes over the source's list itself.
    void CopyFrom(const LevelRangeShowsData& source);

    void AddNewLevelRangeShowItem(std::int32_t bankId, std::int32_t min, std::int32_t max, std::int32_t shows);
    void UpdateCurrentMinMax(std::int32_t bankId, std::int32_t min, std::int32_t max);
    /// The shows of the bank's entry, or −1 without one.
    std::int32_t GetBankShows(std::int32_t bankId) const;
    void UpdateRangeShowItemShowCount(std::int32_t bankId);
    /// The bank's first entry, or empty.
    Shared<LevelRangeShowItem> Find(std::int32_t bankId) const;
};

}  // namespace Quorlin::Game::Save
