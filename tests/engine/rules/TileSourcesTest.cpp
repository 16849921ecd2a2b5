/*
 * Checks where board tiles come from and return to: single entries, stacks in the level file, and
 * the extra stacks that a boost fills from the bar. Tests read tile order, covering and visual
 * position after loading, then pick, boost or undo and look at the same stacks again. Stack
 * membership changes as soon as an action is taken, while positions are compared only after
 * Settle.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "engine/rules/sources/SingleTileMech.h"
#include "engine/rules/sources/TileStackMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

using Covering = MjTile::LogicalCoveringType;
constexpr int RIGHT_DIR_ID = 1;

LevelPlan StackPlan() {
    // Row 6 keeps the single tiles clear of the stack at row 2, so neither covers the other.
    LevelPlan plan{RowOfTiles({2, 2, 2}, 1, 6)};
    // Ids go bottom first, so 7 is the top tile. All three share a mark and match once picked.
    plan.stacks.push_back({2.0f, 3.0f, RIGHT_DIR_ID, {5, 6, 7}, {1, 1, 1}});
    return plan;
}

TEST(TileSourcesTest, AStackShowsItsTopTileAndLeansInItsDirection) {
    RulesRound round(StackPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    // Single tiles first, then the stack bottom to top.
    EXPECT_EQ(round.BoardIds(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(round.Tile(5).LogicalCovering(), Covering::Full);
    EXPECT_EQ(round.Tile(6).LogicalCovering(), Covering::Full);
    EXPECT_EQ(round.Tile(7).LogicalCovering(), Covering::None);
    // A visual position is the centre of the cell, so column 3 becomes 3.5; each layer then leans
    // 0.11 further right.
    const float columns[] = {3.5f, 3.61f, 3.72f};
    for (int i = 0; i < 3; ++i) {
        GridPoint pos = round.Tile(5 + i).GetCurrentVisualPos();
        EXPECT_FLOAT_EQ(pos.col, columns[i]);
        EXPECT_FLOAT_EQ(pos.row, 2.5f);
        EXPECT_EQ(round.Tile(5 + i).LayerIndex(), i);
    }
    EXPECT_FALSE(round.Pick(6));
    // Only this order works, since each tile is covered until the one above it has gone.
    round.PickAndSettle({7, 6, 5});
    EXPECT_TRUE(round.Api().TileStackMech->Stacks[0]->Tiles.empty());
}

TEST(TileSourcesTest, ALevelWithoutStacksHasNoStackMech) {
    RulesRound round({RowOfTiles({1, 1, 1})});
    ASSERT_EQ(round.LoadResult(), 0);
    EXPECT_FALSE(round.Api().TileStackMech);
    EXPECT_EQ(round.Api().SingleTileMech->InitialTiles.size(), 3u);
}

TEST(TileSourcesTest, SentTilesFillTheEmptiestExtraStackAndPileUp) {
    // The first four tiles have different marks, so they rest in the bar without matching.
    RulesRound round({RowOfTiles({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4})});
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({1, 2, 3, 4});
    ASSERT_TRUE(round.Boost(BoostActionType::SendToExtraBoard));
    auto& stacks = round.Api().ExtraTileStackMech->Stacks;
    // Checked before Settle: the tiles belong to their stacks while still flying. Three of the
    // four are sent, one to each stack.
    for (const auto& stack : stacks) EXPECT_EQ(stack->Tiles.size(), 1u);
    round.Settle();
    EXPECT_EQ(stacks[0]->Tiles[0]->GetCurrentVisualPos(), GridPoint(10.75f, 3.0f));
    EXPECT_EQ(stacks[1]->Tiles[0]->GetCurrentVisualPos(), GridPoint(10.75f, 4.0f));
    EXPECT_EQ(stacks[2]->Tiles[0]->GetCurrentVisualPos(), GridPoint(10.75f, 5.0f));
    ASSERT_EQ(round.BarIds().size(), 1u);
    const int last = round.BarIds()[0];

    // All stacks now hold one tile, and the tie goes to the first.
    ASSERT_TRUE(round.Boost(BoostActionType::SendToExtraBoard));
    round.Settle();
    ASSERT_EQ(stacks[0]->Tiles.size(), 2u);
    EXPECT_EQ(stacks[0]->Tiles[1]->Id(), last);
    // The second tile of an extra stack lies 0.06 of a row higher than the first.
    EXPECT_FLOAT_EQ(round.Tile(last).GetCurrentVisualPos().row, 10.75f - 0.06f);
    EXPECT_EQ(stacks[0]->Tiles[0]->LogicalCovering(), Covering::Full);
    EXPECT_FALSE(round.Api().MjBoardMech->BoardIsEmpty());
}

TEST(TileSourcesTest, UndoingAPickFromAnExtraStackPutsTheTileBackOnIt) {
    RulesRound round({RowOfTiles({1, 2, 3, 1, 2, 3, 1, 2, 3})});
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({1, 2, 3});
    ASSERT_TRUE(round.Boost(BoostActionType::SendToExtraBoard));
    round.Settle();
    auto& stacks = round.Api().ExtraTileStackMech->Stacks;
    // Asks which tile landed here, so the test does not depend on the order in which the boost
    // sends them.
    const int onStack1 = stacks[1]->Tiles[0]->Id();
    round.PickAndSettle({onStack1});
    EXPECT_TRUE(stacks[1]->Tiles.empty());
    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    round.Settle();
    ASSERT_EQ(stacks[1]->Tiles.size(), 1u);
    EXPECT_EQ(stacks[1]->Tiles[0]->Id(), onStack1);
    EXPECT_EQ(round.Tile(onStack1).GetCurrentVisualPos(), GridPoint(10.75f, 4.0f));
    // The other two tiles stayed on their stacks, so undoing the one pick empties the bar.
    EXPECT_TRUE(round.BarIds().empty());
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
