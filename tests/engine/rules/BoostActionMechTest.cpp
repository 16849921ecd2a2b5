/*
 * Plays short rounds on small hand-made boards and checks the undo, shuffle and
 * send-to-extra-stacks boosts: when each is accepted, what it changes at once and what waits for
 * tiles to land. A test builds a LevelPlan, loads it through a RulesRound, then mixes picks,
 * boosts and clock steps; boosts made without settling first meet tiles still in flight. A tile
 * listener counts covering notices, and a search over the extra stacks checks that a shuffled deal
 * can still be cleared.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "RulesFixture.h"
#include "base/Object.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

using Covering = MjTile::LogicalCoveringType;

// Tile 1 lies half under tile 2; the rest lie open. Marks: 1 2 3 4 5 1 2 3 4 5 1 2 3 4 5.
LevelPlan UndoPlan() {
    LevelPlan plan{{{1, 2.0f, 2.0f, 0, 1}, {2, 2.5f, 2.5f, 1, 2}}};
    for (const auto& tile : RowOfTiles({3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, 3, 6)) plan.tiles.push_back(tile);
    return plan;
}

// Counts the two covering notices of the tile it is attached to and ignores movement. Tests attach
// it after the setup picks, so the uncovering of tile 1 caused by picking tile 2 is not counted.
class CoveringCounter : public Core::Object, public IMjTileListener {
public:
    void OnTileMoved(MjTile&) override {}
    void OnTileFixed(MjTile&) override {}
    void OnTileMovingAborted(MjTile&) override {}
    void OnTileLogicalCoveringChanged(MjTile&) override { ++covering; }
    void OnTileIsVisualFullyCoveredChanged(MjTile&) override { ++visual; }
    int covering = 0;
    int visual = 0;
};

TEST(BoostActionMechTest, UndoReturnsPicksInReverseOrderEachAfterThePreviousLanded) {
    RulesRound round(UndoPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    const auto boardBefore = round.BoardIds();
    const GridPoint startOf2 = round.Tile(2).GetCurrentVisualPos();
    round.PickAndSettle({2, 3});
    auto counter = Core::MakeShared<CoveringCounter>();
    round.Tile(1).listener = counter;

    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    EXPECT_EQ(round.BarIds(), std::vector<int>{2});
    EXPECT_FALSE(round.Boost(BoostActionType::UndoPick));  // tile 3 is still flying back
    round.Settle();
    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    EXPECT_TRUE(round.BarIds().empty());
    // Tile 1 is covered again at once, but its view hears of it only once tile 2 has landed.
    EXPECT_EQ(round.Tile(1).LogicalCovering(), Covering::Partial);
    EXPECT_EQ(counter->covering, 0);
    round.Settle();
    EXPECT_EQ(counter->covering, 1);
    EXPECT_EQ(counter->visual, 1);
    EXPECT_EQ(round.BoardIds(), boardBefore);
    EXPECT_EQ(round.Tile(2).GetCurrentVisualPos(), startOf2);
    EXPECT_FALSE(round.Pick(1));
    EXPECT_FALSE(round.Boost(BoostActionType::UndoPick));
    EXPECT_TRUE(round.Api().AssistActionWasUsed);
}

TEST(BoostActionMechTest, AShuffleBreaksOffAnUndoFlight) {
    RulesRound round(UndoPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    const GridPoint startOf2 = round.Tile(2).GetCurrentVisualPos();
    round.PickAndSettle({2});
    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    round.Advance(100);
    auto counter = Core::MakeShared<CoveringCounter>();
    round.Tile(1).listener = counter;
    ASSERT_TRUE(round.Boost(BoostActionType::Shuffle));
    // Checked before the clock moves again: the shuffle itself puts tile 2 down at its old place
    // and ends the undo, rather than waiting for the flight.
    EXPECT_TRUE(round.Tile(2).IsFixed());
    EXPECT_EQ(round.Tile(2).GetCurrentVisualPos(), startOf2);
    EXPECT_FALSE(round.Api().MjBoardMech->UndoInProgress());
    round.Settle();
    // The covering was already restored when the undo began, so breaking off the flight drops only
    // the notice to the listener, not the state.
    EXPECT_EQ(round.Tile(1).LogicalCovering(), Covering::Partial);
    EXPECT_EQ(counter->covering, 0);  // the undo's landing step never runs
    EXPECT_FALSE(round.Boost(BoostActionType::UndoPick));
}

TEST(BoostActionMechTest, NoUndoAcrossAMatchAShuffleOrASend) {
    struct Case {
        const char* name;
        std::vector<int> picks;
        BoostActionType between;  // UndoPick stands for "nothing between"
        bool undoAllowed;
    };
    // Tiles 7, 12 and 2 all carry mark 2, so the third pick clears them from the bar and no pick
    // is left to take back. The first case is the control: the same pick of tile 3 can be undone
    // when nothing follows it.
    const Case cases[] = {
        {"a pick", {3}, BoostActionType::UndoPick, true},
        {"a match", {7, 12, 2}, BoostActionType::UndoPick, false},
        {"a shuffle", {3}, BoostActionType::Shuffle, false},
        {"a send", {3}, BoostActionType::SendToExtraBoard, false},
    };
    for (const auto& c : cases) {
        RulesRound round(UndoPlan());
        ASSERT_EQ(round.LoadResult(), 0);
        round.PickAndSettle(c.picks);
        if (c.between != BoostActionType::UndoPick) {
            ASSERT_TRUE(round.Boost(c.between)) << c.name;
            round.Settle();
        }
        EXPECT_EQ(round.Boost(BoostActionType::UndoPick), c.undoAllowed) << c.name;
    }
}

TEST(BoostActionMechTest, BoostsAreRefusedWhileTheyCannotWork) {
    RulesRound round(UndoPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    EXPECT_FALSE(round.Boost(BoostActionType::SendToExtraBoard));  // the bar is empty
    EXPECT_FALSE(round.Boost(BoostActionType::UndoPick));
    // Marks 3, 4, 5 and 1 make no match, so four tiles stay in the bar. The send takes three, so
    // the next refusal is not due to an empty bar.
    round.PickAndSettle({3, 4, 5, 6});
    ASSERT_TRUE(round.Boost(BoostActionType::SendToExtraBoard));
    EXPECT_FALSE(round.Boost(BoostActionType::SendToExtraBoard));  // tiles still fly to the stacks
    round.Settle();
    ASSERT_TRUE(round.Boost(BoostActionType::Shuffle));
    EXPECT_FALSE(round.Boost(BoostActionType::Shuffle));
    EXPECT_FALSE(round.Pick(7));
    round.Settle();
    EXPECT_TRUE(round.Pick(7));

    RulesRound cleared({RowOfTiles({1, 1, 1})});
    ASSERT_EQ(cleared.LoadResult(), 0);
    cleared.PickAndSettle({1, 2});
    // No settle follows: a picked tile leaves the board at once, so the board is already empty
    // while tile 3 flies, and the round has not yet been won.
    ASSERT_TRUE(cleared.Pick(3));
    EXPECT_FALSE(cleared.Boost(BoostActionType::Shuffle));  // nothing left on the board
}

TEST(BoostActionMechTest, SuccessfulTriggersAreCountedPerType) {
    RulesRound round(UndoPlan());
    ASSERT_EQ(round.LoadResult(), 0);
    round.PickAndSettle({3});
    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    round.Settle();
    ASSERT_TRUE(round.Boost(BoostActionType::Shuffle));
    round.Settle();
    ASSERT_TRUE(round.Boost(BoostActionType::Shuffle));
    round.Settle();
    // A refused boost must not count, so the undo stays at 1 below. A type that was never
    // triggered has no entry at all rather than a zero.
    EXPECT_FALSE(round.Boost(BoostActionType::UndoPick));
    const auto& counts = round.Api().BoostActionMech->successfulTriggerCountsByType();
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.at(BoostActionType::UndoPick), 1);
    EXPECT_EQ(counts.at(BoostActionType::Shuffle), 2);
    EXPECT_FALSE(counts.contains(BoostActionType::SendToExtraBoard));
}

// The marks of the extra stacks, bottom first: whether some order of picks clears them all
// without the bar filling up.
class ExtraStacksSolver {
public:
    explicit ExtraStacksSolver(std::vector<std::vector<int>> stacks) : _stacks(std::move(stacks)) {}

    bool Clearable() {
        std::vector<std::size_t> heights;
        for (const auto& stack : _stacks) heights.push_back(stack.size());
        return Clearable(heights, {}, 0);
    }

private:
    // Depth-first search over which stack to take the top tile from next. heights says how many
    // tiles each stack still has, bar holds the marks with one or two tiles waiting, and inBar is
    // the sum of those counts. Each deeper call has one tile less in the stacks, so the recursion
    // ends.
    bool Clearable(const std::vector<std::size_t>& heights, const std::map<int, int>& bar, int inBar) {
        // The key need not hold inBar, which follows from the counts. The separators keep heights
        // 1,12 apart from 11,2, and the sorted map gives the same key for the same bar whatever
        // the order of picks.
        std::string key;
        for (std::size_t h : heights) key += std::to_string(h) + ",";
        for (const auto& [mark, count] : bar) key += std::to_string(mark) + ":" + std::to_string(count) + ";";
        if (_deadEnds.contains(key)) return false;
        bool empty = true;
        for (std::size_t s = 0; s < _stacks.size(); ++s) {
            if (heights[s] == 0) continue;
            empty = false;
            const int mark = _stacks[s][heights[s] - 1];
            auto nextBar = bar;
            int nextInBar = inBar + 1;
            // The match is tested before the full bar: with SIZE - 1 tiles waiting, two of them of
            // this mark, the pick brings the count to SIZE and then down to SIZE - 3, so play goes
            // on.
            if (++nextBar[mark] == 3) {
                nextBar.erase(mark);
                nextInBar -= 3;
            } else if (nextInBar >= BarMechDescriptor::SIZE) {
                continue;  // the bar is full: the round fails
            }
            auto nextHeights = heights;
            --nextHeights[s];
            if (Clearable(nextHeights, nextBar, nextInBar)) return true;
        }
        // The stacks are used up. The bar is not looked at here; it is empty too when each mark
        // occurs in threes, as in the test below.
        if (empty) return true;
        _deadEnds.insert(key);
        return false;
    }

    std::vector<std::vector<int>> _stacks;
    // Positions from which no order of picks succeeds. Without it the search would go through the
    // same position again for each order that leads there.
    std::set<std::string> _deadEnds;
};

// Every board tile goes to the extra stacks, three at a time, in the order of their layers from
// the top down, so each stack holds tiles from lower layers above tiles from higher ones. The
// shuffle then deals the whole board there; whatever the seed, the deal must still be clearable.
TEST(BoostActionMechTest, AShuffleOfTheExtraStacksDealsAClearableBoard) {
    constexpr int kTiles = 24;
    constexpr int kMarks = 8;
    constexpr int kSeeds = 400;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        std::vector<int> marks;
        marks.reserve(kTiles);
        for (int k = 0; k < kTiles; ++k) marks.push_back(k % kMarks + 1);
        LevelPlan plan{RowOfTiles(marks)};
        for (int k = 0; k < kTiles; ++k) plan.tiles[static_cast<std::size_t>(k)].layer = kTiles - 1 - k;
        plan.seed = seed;
        RulesRound round(plan);
        ASSERT_EQ(round.LoadResult(), 0);
        for (int first = 1; first <= kTiles; first += 3) {
            // Neighbouring marks differ, even at the wrap (tiles 7, 8 and 9 carry 7, 8 and 1), so
            // three picks never match and the send takes all three, leaving the bar empty for the
            // next turn.
            round.PickAndSettle({first, first + 1, first + 2});
            ASSERT_TRUE(round.Boost(BoostActionType::SendToExtraBoard));
            round.Settle();
        }
        ASSERT_TRUE(round.BarIds().empty());
        ASSERT_TRUE(round.Boost(BoostActionType::Shuffle));
        round.Settle();

        std::vector<std::vector<int>> stacks;
        for (const auto& stack : round.Api().ExtraTileStackMech->Stacks) {
            std::vector<int> stackMarks;
            for (const auto& tile : stack->Tiles) stackMarks.push_back(tile->MarkId());
            stacks.push_back(stackMarks);
        }
        EXPECT_TRUE(ExtraStacksSolver(stacks).Clearable()) << "seed " << seed;
    }
}

TEST(BoostActionMechTest, TheFactoryKnowsOnlyTheThreeBoosts) {
    EXPECT_NE(
        dynamic_cast<UndoPickBoostAction*>(BoostActionFactory::CreateBoostAction(BoostActionType::UndoPick).Get()),
        nullptr);
    EXPECT_THROW(BoostActionFactory::CreateBoostAction(static_cast<BoostActionType>(4)), std::out_of_range);
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
