/*
 * Checks the golden shells: which mark gets them, how they wear out and when they count as
 * collected. A shell starts at level 5 and loses one level for each pick of another tile made
 * while its own tile lies open; at zero it is gone, and picking its tile before that collects it.
 * The wear tests step through picks on WearPlan and look shells up by tile id, while other boards
 * cover the choice of mark and a level of two pages.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/levels/CompositeLevelImporter.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/shells/GoldenShellMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

TEST(GoldenShellMechTest, TheMostFrequentMarkCarriesTheShells) {
    struct Case {
        const char* name;
        std::vector<int> marks;
        int expected;
    };
    std::vector<int> sevenFirst(6, 7);
    sevenFirst.insert(sevenFirst.end(), 6, 5);
    sevenFirst.insert(sevenFirst.end(), 3, 3);
    // In the first case 2 and 4 have three tiles each and 2 wins. In the second, 7 and 5 have six
    // each against three of the smallest mark, 3, and 7, which comes first in the row, wins: there
    // the tie does not go to the smaller mark.
    const Case cases[] = {
        {"a tie goes to the smallest mark", {4, 2, 4, 2, 4, 2}, 2},
        {"only a greater count takes over", sevenFirst, 7},
        {"six against three", {3, 3, 3, 1, 1, 1, 1, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        LevelPlan plan{RowOfTiles(c.marks)};
        plan.goldMode = true;
        RulesRound round(plan);
        ASSERT_EQ(round.LoadResult(), 0) << c.name;
        const auto& shells = *round.Api().GoldenShellMech;
        EXPECT_EQ(shells.SelectedMarkId(), c.expected) << c.name;
        ASSERT_FALSE(shells.Shells().empty());
        for (const auto& shell : shells.Shells()) {
            EXPECT_EQ(shell->LinkedTile()->MarkId(), c.expected) << c.name;
            EXPECT_EQ(shell->Level(), 5);
        }
        EXPECT_EQ(shells.CollectionProgress().TotalCount(), static_cast<int>(shells.Shells().size()));
    }
}

TEST(GoldenShellMechTest, GoldModeOfATwoPageLevelPutsShellsOnTheSecondPage) {
    const std::string page = LevelJson({RowOfTiles({2, 2, 2, 1, 1, 1, 1, 1, 1})});
    CompositeLevelImporter importer(
        {Core::MakeShared<JsonLevelImporter>(page, "page1", 0), Core::MakeShared<JsonLevelImporter>(page, "page2", 0)});
    CompositeLevel level;
    level.Import(importer);
    importer.Dispose();
    level.LoadRandomSeed(5);
    // Gold mode is set on the whole level, yet only the second page gets shells. Both pages come
    // from the same text, so the difference cannot lie in their tiles.
    level.SetGoldMode(true);
    level.LoadReplayForRecord();
    ASSERT_EQ(level.GetPageLevels().size(), 2u);
    RulesRound first(level.GetPageLevels()[0]);
    RulesRound second(level.GetPageLevels()[1]);
    ASSERT_EQ(first.LoadResult(), 0);
    ASSERT_EQ(second.LoadResult(), 0);
    EXPECT_TRUE(first.Api().GoldenShellMech->Shells().empty());
    EXPECT_EQ(second.Api().GoldenShellMech->SelectedMarkId(), 1);
    EXPECT_EQ(second.Api().GoldenShellMech->Shells().size(), 6u);
}

// Tile 1 (mark 1, shelled) lies half under tile 2; tiles 3-7 are the other shelled tiles.
LevelPlan WearPlan() {
    LevelPlan plan{{{1, 2.0f, 2.0f, 0, 1}, {2, 2.5f, 2.5f, 1, 2}}};
    std::vector<int> marks{1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
    for (const auto& tile : RowOfTiles(marks, 3, 6)) plan.tiles.push_back(tile);
    plan.goldMode = true;
    return plan;
}

// Returns a borrowed pointer, or null once the shell is worn out or collected. Look it up again
// after each pick, since the set of shells may have changed.
const GoldenShell* ShellOf(RulesRound& round, int tileId) {
    for (const auto& shell : round.Api().GoldenShellMech->Shells())
        if (shell->LinkedTile()->Id() == tileId) return shell.Get();
    return nullptr;
}

TEST(GoldenShellMechTest, AnOpenShellIsLostOnTheFifthOtherPick) {
    RulesRound round(WearPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    ASSERT_EQ(round.Api().GoldenShellMech->Shells().size(), 6u);
    round.PickAndSettle({2});  // uncovers tile 1, whose shell does not wear on this pick
    ASSERT_NE(ShellOf(round, 1), nullptr);
    EXPECT_EQ(ShellOf(round, 1)->Level(), 5);
    EXPECT_EQ(ShellOf(round, 3)->Level(), 4);

    // After picks 2, 8, 9 and 10 the shell of tile 3 is at 5 - 4 = 1. Tile 1 missed the first wear
    // and is at 2, so pick 11 ends the others and leaves tile 1 at 1.
    round.PickAndSettle({8, 9, 10});
    ASSERT_NE(ShellOf(round, 3), nullptr);
    EXPECT_EQ(ShellOf(round, 3)->Level(), 1);
    round.PickAndSettle({11});  // the fifth pick for the shells that lay open from the start
    EXPECT_EQ(round.Api().GoldenShellMech->Shells().size(), 1u);
    EXPECT_EQ(ShellOf(round, 1)->Level(), 1);
    round.PickAndSettle({12});  // the fifth pick since tile 1 was uncovered
    EXPECT_TRUE(round.Api().GoldenShellMech->Shells().empty());
    EXPECT_EQ(round.Api().GoldenShellMech->CollectionProgress().CurrentCount(), 0);
}

TEST(GoldenShellMechTest, PickingAShelledTileCollectsWhileOthersWearOut) {
    RulesRound round(WearPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({2, 8, 9, 10});
    // Four picks have brought the shells of tiles 3 to 7 to level 1. Picking tile 3 collects its
    // shell, and the same pick wears out those of tiles 4 to 7; the total stays 6, as it counts
    // the shells at the start.
    round.PickAndSettle({3});
    const auto& progress = round.Api().GoldenShellMech->CollectionProgress();
    EXPECT_EQ(progress.CurrentCount(), 1);
    EXPECT_EQ(progress.TotalCount(), 6);
    ASSERT_EQ(round.Api().GoldenShellMech->Shells().size(), 1u);
    EXPECT_EQ(ShellOf(round, 1)->Level(), 1);
}

TEST(GoldenShellMechTest, UndoGivesNoShellBack) {
    RulesRound round(WearPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({3});
    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    round.Settle();
    EXPECT_EQ(round.BoardIds().size(), 15u);
    EXPECT_EQ(ShellOf(round, 3), nullptr);
    // The undo brings back the tile but neither its shell nor the level the others lost, and the
    // collected shell stays counted.
    EXPECT_EQ(ShellOf(round, 4)->Level(), 4);
    EXPECT_EQ(round.Api().GoldenShellMech->CollectionProgress().CurrentCount(), 1);
}

TEST(GoldenShellMechTest, WithGoldModeOffNothingHappens) {
    LevelPlan plan = WearPlan();
    plan.goldMode = false;
    RulesRound round(plan);
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({2, 3});
    const auto& shells = *round.Api().GoldenShellMech;
    EXPECT_TRUE(shells.Shells().empty());
    EXPECT_EQ(shells.CollectionProgress().CurrentCount(), 0);
    EXPECT_EQ(shells.CollectionProgress().TotalCount(), 0);
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
