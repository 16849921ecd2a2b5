#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/rules/boosts/BoostActionType.h"

namespace Quorlin::Engines {

class BarMech;
class Level;
class LevelRound;
class MechApi;
class MjTile;

namespace Testing {

/// A tile placed by the single-tile mech, at a half-cell position.
struct PlacedTile {
    int id = 0;
    float row = 0;
    float col = 0;
    int layer = 0;
    int mark = 0;  ///< the fixed mark; a level whose tiles all carry 0 has its marks dealt
};

/// A tile stack: ids bottom first, with their fixed marks.
struct PlacedStack {
    float row = 0;
    float col = 0;
    int dirId = 0;
    std::vector<int> ids;
    std::vector<int> marks;
};

/// A small level page built in code.
struct LevelPlan {
    std::vector<PlacedTile> tiles;
    std::vector<PlacedStack> stacks;
    int variationCount = 0;  ///< used when the tiles carry no marks
    /// Writes the marks but leaves the board out of custom mode (a broken file).
    bool marksWithoutCustomMode = false;
    int hiddenPercent = -1;  ///< below 0: no hidden-tile block
    bool lockedSlot = false;
    bool goldMode = false;
    int seed = 1;
};

/// The level file text of a plan.
std::string LevelJson(const LevelPlan& plan);

/// `count` tiles side by side, one cell apart, none covering another, with the given marks
/// (ids from `firstId` in order).
std::vector<PlacedTile> RowOfTiles(const std::vector<int>& marks, int firstId = 1, float row = 0);

/// A loaded round of a plan, driven through input actions as the level screen drives it.
class RulesRound {
public:
    explicit RulesRound(const LevelPlan& plan);
    /// A round of a level page prepared elsewhere (a page of a two-page level).
    explicit RulesRound(const Core::Shared<Level>& level);
    ~RulesRound();

    int LoadResult() const { return _loadResult; }
    LevelRound& Round() const { return *_round; }
    Level& LevelPage() const { return *_level; }
    MechApi& Api() const;
    MjTile& Tile(int tileId) const;
    /// Ids of the bar's tiles from left to right.
    std::vector<int> BarIds() const;
    /// Ids of the board's tiles in stacking order.
    std::vector<int> BoardIds() const;
    int Now() const;

    bool Pick(int tileId);
    bool Boost(BoostActionType type);
    bool Answer(bool accepted);
    bool UnlockSlot();
    /// Advances round time.
    void Advance(int milliseconds);
    /// Advances until nothing waits on the time line (at most a minute of round time).
    void Settle();
    /// Picks and lets each pick land before the next.
    void PickAndSettle(const std::vector<int>& tileIds);

private:
    void Load();

    Core::Shared<Level> _level;
    Core::Shared<LevelRound> _round;
    int _loadResult = -1;
};

}  // namespace Testing
}  // namespace Quorlin::Engines
