#pragma once

#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

class LumoraLevelRound;

/// Which picture each mark of a page shows: marks 1..n get pictures drawn at random from the
/// tile library, spread over its picture groups (cosmetic: the engine's general random source,
/// never the level's seeded one); a custom-variations board shows each mark's own picture.
class LumoraLevelRoundMarksInfo {
public:
    explicit LumoraLevelRoundMarksInfo(LumoraLevelRound& ownerRound) : _ownerRound(ownerRound) {}

    /// Fills both lists for the owner round; "Too many variations in level!" when the library
    /// has fewer default pictures than the page has marks.
    void Load();
    void Clear();

    /// The marks that occur on the page, ascending.
    const std::vector<int>& UsedMarkIds() const { return _usedMarkIds; }
    /// Indexed by mark id: the tile picture record's id of a used mark, 0 for unused ones.
    const std::vector<int>& MarkIconIndexesByMarkId() const { return _markIconIndexesByMarkId; }
    void SetMarkIconIndexesByMarkId(std::vector<int> value) { _markIconIndexesByMarkId = std::move(value); }

    /// `count` picture ids from the tile library's default records, spread over their groups
    /// round robin, each group and the group order shuffled with the general random source.
    /// "Too many variations in level!" when the library holds fewer records.
    static std::vector<int> DrawPictureIds(int count);

private:
    LumoraLevelRound& _ownerRound;
    std::vector<int> _usedMarkIds;
    std::vector<int> _markIconIndexesByMarkId;
};

}  // namespace Quorlin::Game
