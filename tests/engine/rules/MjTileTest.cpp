/*
 * Checks single tiles: how two footprints intersect, the text form, and timed visual moves with
 * the events they raise. The move tests share a fixture with a loaded round, because a tile moves
 * only as round time advances. There the recorder counts listener events while a separate counter
 * tracks the completion handler, so tests can tell an arrival from an abort or a replaced move.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "base/Object.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/tiles/SimpleTile.h"

namespace Quorlin::Engines::Testing {
namespace {

using Intersection = MjTile::LogicalIntersectionType;

TEST(MjTileTest, LogicalIntersectionOfTwoFootprints) {
    struct Case {
        GridPoint first, second;
        Intersection expected;
    };
    // A footprint is one cell square. Half a cell off both ways leaves a quarter shared, hence
    // Partial; a whole cell off only touches an edge, hence None. An offset of 0.00005 still
    // counts as the same place, so Full is decided with a tolerance.
    const Case cases[] = {
        {{2.0f, 3.0f}, {2.5f, 3.5f}, Intersection::Partial}, {{2.0f, 3.0f}, {3.0f, 3.0f}, Intersection::None},
        {{2.0f, 3.0f}, {2.0f, 4.0f}, Intersection::None},    {{2.0f, 3.0f}, {2.00005f, 3.0f}, Intersection::Full},
        {{2.0f, 3.0f}, {2.0f, 3.0f}, Intersection::Full},    {{2.0f, 3.0f}, {1.5f, 2.5f}, Intersection::Partial},
    };
    for (const auto& c : cases) {
        SimpleTile first, second;
        first.SetLogicalPos(c.first);
        second.SetLogicalPos(c.second);
        EXPECT_EQ(MjTile::GetTilesLogicalIntersectionType(first, second), c.expected)
            << c.first.ToString() << " " << c.second.ToString();
    }
}

TEST(MjTileTest, TextFormNamesKindIdAndMark) {
    auto tile = Core::MakeShared<SimpleTile>();
    EXPECT_EQ(tile->ToString(), "(simple,id0,mark0)");
    // The second argument is the first id, so the row holds tiles 7, 8 and 9, all with mark 3.
    RulesRound round({RowOfTiles({3, 3, 3}, 7)});
    ASSERT_EQ(round.LoadResult(), 0);
    EXPECT_EQ(round.Tile(7).ToString(), "(simple,id7,mark3)");
}

/// Counts what a tile tells its view.
class TileRecorder : public Core::Object, public IMjTileListener {
public:
    void OnTileMoved(MjTile&) override { ++moved; }
    void OnTileFixed(MjTile&) override { ++fixed; }
    void OnTileMovingAborted(MjTile&) override { ++aborted; }
    void OnTileLogicalCoveringChanged(MjTile&) override { ++coveringChanged; }
    void OnTileIsVisualFullyCoveredChanged(MjTile&) override { ++visualChanged; }
    int moved = 0, fixed = 0, aborted = 0, coveringChanged = 0, visualChanged = 0;
};

// Members are initialised in declaration order, and tile is looked up in round, so round must stay
// declared before it.
struct MoveFixture : ::testing::Test {
    RulesRound round{{RowOfTiles({1, 1, 1})}};
    Core::Shared<TileRecorder> recorder = Core::MakeShared<TileRecorder>();
    MjTile& tile = round.Tile(1);
    int doneCalls = 0;
    MjTile::DoneHandler Done() {
        // The handler keeps a plain pointer to the fixture and must not run after the test has
        // ended.
        return MjTile::DoneHandler::Unowned([this](MjTile&) { ++doneCalls; });
    }
    void SetUp() override {
        ASSERT_EQ(round.LoadResult(), 0);
        tile.listener = recorder;
    }
};

TEST_F(MoveFixture, DurationIsDistanceAtSpeedRoundedUpAndAtLeastOneMillisecond) {
    const GridPoint start = tile.GetCurrentVisualPos();
    tile.MoveVisualTo(start + GridVectorF(0, 1), MjTile::MOVE_SPEED, Done());
    EXPECT_EQ(tile.MovingDuration(), 84);  // 1000 / 12 = 83.3
    // One millisecond short of the 84, which shows that the duration is rounded up and not to the
    // nearest value.
    round.Advance(83);
    EXPECT_FALSE(tile.IsFixed());
    EXPECT_EQ(doneCalls, 0);
    round.Advance(1);
    EXPECT_TRUE(tile.IsFixed());
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(recorder->fixed, 1);
    EXPECT_EQ(tile.GetCurrentVisualPos(), start + GridVectorF(0, 1));

    // A move over no distance still lasts one millisecond, and its handler runs once that has
    // passed.
    tile.MoveVisualTo(tile.GetCurrentVisualPos(), MjTile::MOVE_SPEED, Done());
    EXPECT_EQ(tile.MovingDuration(), 1);
    round.Advance(1);
    EXPECT_EQ(doneCalls, 2);
    EXPECT_EQ(recorder->moved, 2);
}

TEST_F(MoveFixture, SecondMoveStartsFromWhereTheFirstHadGotAndOnlyItsHandlerRuns) {
    const GridPoint start = tile.GetCurrentVisualPos();
    int firstDone = 0;
    tile.MoveVisualTo(start + GridVectorF(0, 2), MjTile::MOVE_SPEED,
                      MjTile::DoneHandler::Unowned([&](MjTile&) { ++firstDone; }));
    // Two cells at 12 cells a second take 166.7 ms, rounded up.
    EXPECT_EQ(tile.MovingDuration(), 167);
    round.Advance(83);
    const GridPoint halfway = tile.GetCurrentVisualPos();
    EXPECT_NEAR(halfway.col, start.col + 83.0f / 167.0f * 2, 1e-5);
    tile.MoveVisualTo(start, MjTile::MOVE_SPEED, Done());
    // Replacing a move causes no jump: the new one begins at the interpolated position, about
    // 0.994 columns from the start, not at the old target.
    EXPECT_EQ(tile.GetCurrentVisualPos(), halfway);
    round.Settle();
    // The replaced move's handler is dropped, not called early or late.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(tile.GetCurrentVisualPos(), start);
}

TEST_F(MoveFixture, AbortRestsAtTheTargetWithoutTheHandler) {
    const GridPoint target = tile.GetCurrentVisualPos() + GridVectorF(3, 0);
    tile.MoveVisualTo(target, MjTile::MOVE_SPEED, Done());
    // Only 10 of the move's 250 ms pass, so the tile is still near its start and the abort itself
    // must bring it to the target.
    round.Advance(10);
    tile.AbortVisualMoving();
    EXPECT_TRUE(tile.IsFixed());
    EXPECT_EQ(tile.GetCurrentVisualPos(), target);
    round.Settle();
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(recorder->aborted, 1);
    EXPECT_EQ(recorder->fixed, 0);
}

TEST_F(MoveFixture, CoveringEventsOnlyOnChangeUnlessSuppressedOrForced) {
    tile.SetLogicalCovering(tile.LogicalCovering(), false);
    EXPECT_EQ(recorder->coveringChanged, 0);
    // The second argument suppresses the event while the value still changes, so the next call is
    // a change from Partial to Full.
    tile.SetLogicalCovering(MjTile::LogicalCoveringType::Partial, true);
    EXPECT_EQ(recorder->coveringChanged, 0);
    tile.SetLogicalCovering(MjTile::LogicalCoveringType::Full, false);
    EXPECT_EQ(recorder->coveringChanged, 1);
    tile.SetIsVisualFullyCovered(true, false);
    EXPECT_EQ(recorder->visualChanged, 1);
    // Raises both events again with no change of state.
    tile.ForceCoveringEvents();
    EXPECT_EQ(recorder->coveringChanged, 2);
    EXPECT_EQ(recorder->visualChanged, 2);
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
