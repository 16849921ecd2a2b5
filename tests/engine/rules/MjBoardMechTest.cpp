/*
 * Exercises board rules on whole loaded rounds: which tiles cover which, which picks are taken,
 * and which tile sets are accepted at load. Each test turns a LevelPlan into a RulesRound and
 * checks the load result before it looks at tiles. Picks then go through the round's input action,
 * and their effects are read back from the board, the bar, the golden shells and the undo count.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "base/Object.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/shells/GoldenShellMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

using Covering = MjTile::LogicalCoveringType;

class CoveringRecorder : public Core::Object, public IMjTileListener {
public:
    void OnTileMoved(MjTile&) override {}
    void OnTileFixed(MjTile&) override {}
    void OnTileMovingAborted(MjTile&) override {}
    // Reads the covering from the tile during the callback, so a recorded entry also proves that
    // the tile held its new value before the event went out.
    void OnTileLogicalCoveringChanged(MjTile& tile) override { coverings.push_back(tile.LogicalCovering()); }
    void OnTileIsVisualFullyCoveredChanged(MjTile&) override { ++visualChanges; }
    std::vector<Covering> coverings;
    int visualChanges = 0;
};

// Tile 1 lies under tile 2 half a cell off; tile 3 lies exactly under tile 4; 5, 6 and 9 are
// open. Tile 7 has the higher layer but comes first, so tile 8 covers it: layers play no part.
LevelPlan OverlapPlan() {
    // The fields are id, row, column, layer and mark. Each of the marks 1, 2 and 3 occurs three
    // times, which the load check needs. Reordering the entries changes what covers what.
    return {{{1, 2.0f, 2.0f, 0, 1},
             {3, 5.0f, 5.0f, 0, 1},
             {5, 0.0f, 0.0f, 0, 2},
             {6, 0.0f, 7.0f, 0, 2},
             {7, 8.0f, 0.0f, 3, 3},
             {2, 2.5f, 2.5f, 1, 1},
             {4, 5.0f, 5.0f, 1, 2},
             {8, 8.5f, 0.5f, 0, 3},
             {9, 8.0f, 6.0f, 0, 3}}};
}

TEST(MjBoardMechTest, CoveringFollowsListOrderPartialAndFull) {
    RulesRound round(OverlapPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    EXPECT_EQ(round.Tile(1).LogicalCovering(), Covering::Partial);
    EXPECT_EQ(round.Tile(7).LogicalCovering(), Covering::Partial);
    EXPECT_EQ(round.Tile(3).LogicalCovering(), Covering::Full);
    EXPECT_TRUE(round.Tile(3).IsVisualFullyCovered());
    EXPECT_FALSE(round.Tile(1).IsVisualFullyCovered());
    for (int open : {2, 4, 5, 6, 8, 9}) EXPECT_EQ(round.Tile(open).LogicalCovering(), Covering::None) << open;
}

TEST(MjBoardMechTest, CoveredTilesCannotBePickedAndNothingChanges) {
    RulesRound round(OverlapPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    // Tile 3 is fully covered and tiles 1 and 7 only partly; a pick is refused in both cases and
    // leaves bar, board and undo history as they were.
    for (int covered : {1, 3, 7}) {
        EXPECT_FALSE(round.Pick(covered)) << covered;
        EXPECT_TRUE(round.BarIds().empty());
        EXPECT_EQ(round.BoardIds().size(), 9u);
        EXPECT_EQ(round.Api().BoostActionMech->UndoPickActionCount(), 0);
    }
}

TEST(MjBoardMechTest, TakingTheTileAboveUncoversAtOnceWithOneEvent) {
    RulesRound round(OverlapPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    auto recorder = Core::MakeShared<CoveringRecorder>();
    // Attached after the load, so coverings worked out while loading are not recorded.
    round.Tile(1).listener = recorder;
    ASSERT_TRUE(round.Pick(2));
    // Read without advancing the round: the tile below is freed when the pick is taken, not when
    // the picked tile lands in the bar.
    EXPECT_EQ(round.Tile(1).LogicalCovering(), Covering::None);
    EXPECT_EQ(recorder->coverings, std::vector<Covering>{Covering::None});
    EXPECT_TRUE(round.Pick(1));
}

TEST(MjBoardMechTest, PickOfATileNotOnTheBoardIsRefusedWithoutSideEffects) {
    // Ids run from 1 to 9, so tiles 4, 5 and 6 carry mark 2 and complete a match when all are
    // picked.
    LevelPlan plan{RowOfTiles({1, 1, 1, 2, 2, 2, 3, 3, 3})};
    plan.goldMode = true;  // mark 1 and 2 are equally frequent; 1 carries shells
    RulesRound round(plan);
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({4});
    const auto& shells = round.Api().GoldenShellMech->Shells();
    ASSERT_EQ(shells.size(), 3u);
    // Both baselines are taken after tile 4 has landed, so the differences below count later picks
    // only.
    const int levelBefore = shells.front()->Level();
    const int undoBefore = round.Api().BoostActionMech->UndoPickActionCount();

    EXPECT_FALSE(round.Pick(4));  // resting in the bar
    ASSERT_TRUE(round.Pick(5));
    EXPECT_FALSE(round.Pick(5));  // still flying to the bar
    // Two picks of tile 5 were tried but the level fell by one, so the refused one did not touch
    // the shells.
    EXPECT_EQ(shells.front()->Level(), levelBefore - 1);
    EXPECT_EQ(round.Api().BoostActionMech->UndoPickActionCount(), undoBefore + 1);
    EXPECT_EQ(round.BarIds(), (std::vector<int>{4, 5}));

    round.Settle();
    round.PickAndSettle({6});  // the match of mark 2
    EXPECT_FALSE(round.Pick(6));
    // Two steps down for the accepted picks of 5 and 6; the refused pick of 6 adds none.
    EXPECT_EQ(shells.front()->Level(), levelBefore - 2);
    // The match empties the undo history, so the count drops to 0 instead of growing to three.
    EXPECT_EQ(round.Api().BoostActionMech->UndoPickActionCount(), 0);
    EXPECT_TRUE(round.BarIds().empty());
}

TEST(MjBoardMechTest, LoadValidatesTheTileSet) {
    struct Case {
        const char* name;
        LevelPlan plan;
        int expected;
    };
    auto plain = [](int count, int variations) {
        LevelPlan plan{RowOfTiles(std::vector<int>(static_cast<std::size_t>(count), 0))};
        plan.variationCount = variations;
        return plan;
    };
    // Any nonzero mark makes LevelJson write custom tiles; the flag then keeps the board block in
    // plain mode, so the two blocks disagree.
    LevelPlan markedNotCustom{RowOfTiles({1, 1, 1})};
    markedNotCustom.marksWithoutCustomMode = true;
    markedNotCustom.variationCount = 3;
    // The plan without tiles and without variations yields 102, not 100, so the variation count is
    // judged before the tile count. Six tiles split 2 and 4 yield 107 although six is a multiple
    // of three: each mark must come in threes.
    const Case cases[] = {
        {"no tiles", plain(0, 3), 100},
        {"seven tiles", plain(7, 3), 101},
        {"no variation count", plain(0, 0), 102},
        {"dealt", plain(6, 2), 0},
        {"custom triples", {RowOfTiles({1, 1, 1, 2, 2, 2})}, 0},
        {"custom pair and four", {RowOfTiles({1, 1, 2, 2, 2, 2})}, 107},
        {"custom with an unmarked tile", {RowOfTiles({1, 1, 0})}, 106},
        {"marks outside custom mode", markedNotCustom, 105},
    };
    for (const auto& c : cases) {
        RulesRound round(c.plan);
        EXPECT_EQ(round.LoadResult(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
