/*
 * Drives rounds of a sample level through the shuffle boost and checks the marks, the span in
 * which play is held, the listener's calls and the fate of an undo still in flight. The helpers
 * send picks and boosts as input actions and read the tiles back from the same round. Time is
 * passed by hand through Update, so the order and size of those calls are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Object.h"
#include "engine/level/DealTestSupport.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/marks/ShuffleMech.h"

namespace Quorlin::Engines::LevelTesting {
namespace {

// Keeps the calls in the order they came, so one comparison catches a missing, doubled or swapped
// call.
struct ShuffleListener : Core::Object, IShuffleMechListener {
    std::vector<std::string> heard;
    void OnShuffleForBoostActionStart() override { heard.push_back("start"); }
    void OnShuffleForBoostActionFinish() override { heard.push_back("finish"); }
};

class ShuffleMechTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistry(); }

    static bool Pick(LoadedRound& loaded, int tileId) {
        return loaded.round->TryTriggerInputAction(Core::MakeShared<BoardPickAction>(tileId));
    }
    static bool Boost(LoadedRound& loaded, BoostActionType type) {
        return loaded.round->TryTriggerInputAction(Core::MakeShared<BoostActionAction>(type));
    }
    // Passes over the first `skip` uncovered tiles in Tiles() order. The result is 0 when none is
    // left, so callers need a board that still has an uncovered tile.
    static int FreeTile(const LoadedRound& loaded, int skip = 0) {
        for (const auto& tile : loaded.Tiles())
            if (tile->LogicalCovering() == MjTile::LogicalCoveringType::None && skip-- == 0) return tile->Id();
        return 0;
    }
    static std::vector<int> Marks(const LoadedRound& loaded) {
        std::vector<int> marks;
        for (const auto& tile : loaded.Tiles()) marks.push_back(tile->MarkId());
        return marks;
    }
    static std::vector<int> SortedMarks(const LoadedRound& loaded) {
        auto marks = Marks(loaded);
        std::sort(marks.begin(), marks.end());
        return marks;
    }
};

TEST_F(ShuffleMechTest, BoostShuffleKeepsTheMarksAndHoldsPlayFor1083Ms) {
    LoadedRound loaded(ReadSample("tests/fixtures/levels/level_1_1.json"), 5);
    ASSERT_EQ(loaded.code, 0);
    auto listener = Core::MakeShared<ShuffleListener>();
    auto& shuffle = *loaded.Api().ShuffleMech;
    shuffle.listener = listener;
    ASSERT_TRUE(Pick(loaded, FreeTile(loaded)));
    loaded.round->Update(1000);
    const auto before = Marks(loaded);

    ASSERT_TRUE(Boost(loaded, BoostActionType::Shuffle));
    EXPECT_TRUE(shuffle.ShuffleForBoostActionInProgress());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"start"});
    EXPECT_NE(Marks(loaded), before);
    // Together with the inequality above this asks for a true permutation: marks 1, 2, 2 may
    // become 2, 1, 2, but not 1, 1, 2.
    std::vector<int> sortedBefore = before;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(SortedMarks(loaded), sortedBefore);
    EXPECT_FALSE(Boost(loaded, BoostActionType::Shuffle));
    // One millisecond short of the end a pick is still refused; the single millisecond after it
    // ends the shuffle and brings "finish".
    loaded.round->Update(ShuffleMech::SHUFFLE_FOR_BOOST_ACTION_DURATION - 1);
    EXPECT_FALSE(Pick(loaded, FreeTile(loaded)));
    loaded.round->Update(1);
    EXPECT_FALSE(shuffle.ShuffleForBoostActionInProgress());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start", "finish"}));
    EXPECT_TRUE(Pick(loaded, FreeTile(loaded)));
}

TEST_F(ShuffleMechTest, BoostShuffleBreaksOffAnUndoFlight) {
    LoadedRound loaded(ReadSample("tests/fixtures/levels/level_1_1.json"), 6);
    ASSERT_EQ(loaded.code, 0);
    const int picked = FreeTile(loaded);
    ASSERT_TRUE(Pick(loaded, picked));
    ASSERT_TRUE(Pick(loaded, FreeTile(loaded)));
    loaded.round->Update(1000);
    ASSERT_TRUE(Boost(loaded, BoostActionType::UndoPick));
    auto& board = *loaded.Api().MjBoardMech;
    // Without a running undo here the check after the shuffle would pass for nothing.
    ASSERT_TRUE(board.UndoInProgress());

    ASSERT_TRUE(Boost(loaded, BoostActionType::Shuffle));
    EXPECT_FALSE(board.UndoInProgress());
    // A tile left in mid-flight by the broken undo would show up here by its id.
    for (const auto& tile : board.Tiles()) EXPECT_TRUE(tile->IsFixed()) << tile->Id();
    loaded.round->Update(ShuffleMech::SHUFFLE_FOR_BOOST_ACTION_DURATION);
    EXPECT_FALSE(Boost(loaded, BoostActionType::UndoPick));  // the pick before the shuffle stays
}

}  // namespace
}  // namespace Quorlin::Engines::LevelTesting
