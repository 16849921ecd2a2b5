/*
 * Tests the bar that picked tiles fly into: where tiles go, when three equal ones vanish, how the
 * rest close up and when a full bar still takes a pick. Each test drives a RulesRound by picks and
 * exact clock steps, then compares tile positions and the notices collected by BarRecorder. Many
 * checks stand one millisecond before and exactly at an event, so timing changes show up. The
 * order of tiles in the bar changes at once, while their visible positions follow later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RulesFixture.h"
#include "base/Object.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

// Collects the bar's notices in order of arrival. Both kinds of move share one list, so tests can
// also check which tile was reported first.
class BarRecorder : public Core::Object, public IBarMechListener {
public:
    void OnTileStartMoveToBar(MjTile& tile, int index) override { moves.push_back({tile.Id(), index, true}); }
    void OnTileStartMoveInBarToAnotherPosition(MjTile& tile, int index) override {
        moves.push_back({tile.Id(), index, false});
    }
    void OnTileFixedInBar(MjTile&) override {}
    void OnTileMatchedInBar(MjTile& tile) override { matched.push_back(tile.Id()); }
    void OnBarSlotUnlocked() override { ++unlocked; }

    // The defaulted comparison lets whole lists of moves be checked with one EXPECT_EQ.
    struct Move {
        int tileId, index;
        bool intoBar;
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;
    std::vector<int> matched;
    int unlocked = 0;
};

// Gives a point on the round's clock, not a time left. Read it after the pick that starts the
// flight, and subtract Now() to get the step to advance.
int ArrivalOf(const MjTile& tile) { return tile.MovingStartStamp() + tile.MovingDuration(); }

struct BarFixture : ::testing::Test {
    // Marks: tiles 1-4 are A, 5-7 are B, 8-10 C, 11 and 12 D, 13-15 E, 16-21 F and G.
    RulesRound round{{RowOfTiles({1, 1, 1, 1, 2, 2, 2, 3,  3,  3,  4,  4,  5,  5,  5,  6,  6, 6, 7,  7,  7,
                                  4, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 1, 1, 13, 13, 13})}};
    Core::Shared<BarRecorder> recorder = Core::MakeShared<BarRecorder>();
    // Bound while the fixture is being built, so round has to stay declared above it.
    BarMech& bar = *round.Api().BarMech;
    void SetUp() override {
        ASSERT_EQ(round.LoadResult(), 0);
        // Attached after loading, so the recorder starts with the first pick.
        round.Api().BarMech->listener = recorder;
    }
};

TEST_F(BarFixture, SlotCentresLieUnderTheBoard) {
    // Slot i has its centre at row 12 and column i + 0.5, so the eighth slot, index 7, lies at
    // 7.5.
    EXPECT_EQ(BarMech::GetSlotCenterPointByIndex(0), GridPoint(12.0f, 0.5f));
    EXPECT_EQ(BarMech::GetSlotCenterPointByIndex(7), GridPoint(12.0f, 7.5f));
    EXPECT_EQ(bar.UnlockedSlotCount(), 8);
}

TEST_F(BarFixture, APickFliesAtTwelveCellsASecondToBesideItsEquals) {
    ASSERT_TRUE(round.Pick(1));
    MjTile& first = round.Tile(1);
    // From the centre of cell (0, 0) straight down to slot 0 at (12, 0.5): 11.5 cells.
    EXPECT_EQ(first.MovingDuration(), static_cast<int>(std::ceil(11.5f / 12.0f * 1000.0f)));
    round.Settle();
    round.PickAndSettle({5});
    recorder->moves.clear();

    ASSERT_TRUE(round.Pick(2));
    EXPECT_EQ(round.BarIds(), (std::vector<int>{1, 2, 5}));
    // Tile 2 joins its equal, tile 1, and takes slot 1; tile 5 has to move on to slot 2. The
    // arriving tile is reported before the one it pushes aside.
    EXPECT_EQ(recorder->moves, (std::vector<BarRecorder::Move>{{2, 1, true}, {5, 2, false}}));
    const int arrival = ArrivalOf(round.Tile(2));
    round.Advance(arrival - round.Now() - 1);
    EXPECT_FALSE(round.Tile(2).IsFixed());
    round.Advance(1);
    EXPECT_TRUE(round.Tile(2).IsFixed());
    EXPECT_EQ(round.Tile(2).GetCurrentVisualPos(), BarMech::GetSlotCenterPointByIndex(1));
}

TEST_F(BarFixture, ThreeVanishWhenTheThirdLandsAndTheRestSlideLater) {
    // Leaves 1, 2 and 5 in slots 0 to 2. Picking 3 then puts it in slot 2 beside its equals and
    // sends 5 to slot 3, where it stands when the three vanish.
    round.PickAndSettle({1, 2, 5});
    ASSERT_TRUE(round.Pick(3));
    const int landing = ArrivalOf(round.Tile(3));
    round.Advance(landing - round.Now() - 1);
    EXPECT_TRUE(recorder->matched.empty());  // two at rest and one in flight do not match
    round.Advance(1);
    EXPECT_EQ(recorder->matched, (std::vector<int>{1, 2, 3}));
    // The bar's order drops the three at once, although tile 5 stays where it is until the pause
    // is over.
    EXPECT_EQ(round.BarIds(), std::vector<int>{5});

    MjTile& rest = round.Tile(5);
    constexpr int SLIDE_PAUSE = 350;  // written out: a wrong constant must not pass
    round.Advance(SLIDE_PAUSE - 1);
    EXPECT_TRUE(rest.IsFixed());
    EXPECT_EQ(rest.GetCurrentVisualPos(), BarMech::GetSlotCenterPointByIndex(3));
    round.Advance(1);
    EXPECT_FALSE(rest.IsFixed());
    round.Settle();
    EXPECT_EQ(rest.GetCurrentVisualPos(), BarMech::GetSlotCenterPointByIndex(0));
}

TEST_F(BarFixture, APickDuringThePauseMovesTheWaitingTilesAtOnce) {
    round.PickAndSettle({1, 2, 5});
    ASSERT_TRUE(round.Pick(3));
    round.Advance(ArrivalOf(round.Tile(3)) - round.Now());  // 1, 2, 3 vanish; 5 waits in slot 3
    ASSERT_EQ(round.BarIds(), std::vector<int>{5});
    // Well inside the 350 ms pause, so only the new pick can be what sets tile 5 moving.
    round.Advance(100);
    recorder->moves.clear();
    ASSERT_TRUE(round.Pick(8));
    // Tile 5 is reported first here, since the gap is closed before tile 8 gets the slot after it.
    EXPECT_EQ(recorder->moves, (std::vector<BarRecorder::Move>{{5, 0, false}, {8, 1, true}}));
    round.Settle();
    EXPECT_EQ(round.Tile(5).GetCurrentVisualPos(), BarMech::GetSlotCenterPointByIndex(0));
    EXPECT_EQ(round.Tile(8).GetCurrentVisualPos(), BarMech::GetSlotCenterPointByIndex(1));
}

TEST_F(BarFixture, OfFourEqualTilesTheFirstThreeAtRestVanish) {
    round.PickAndSettle({1, 2, 3, 4});
    EXPECT_EQ(recorder->matched, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(round.BarIds(), std::vector<int>{4});
}

// Fullness alone does not decide. Tiles 7 to 10 and the three of mark 1 fill all seven slots, but
// those three will vanish on landing, so tile 11 is accepted and five tiles stay. Tiles 4 and 5
// then fill the bar again with just two equals, so the pick is refused and the question to
// continue comes up.
TEST_F(BarFixture, AFullBarTakesAPickOnlyWhenEnoughTilesAreAboutToVanish) {
    // Seven open slots of eight with the locked one.
    LevelPlan plan{RowOfTiles({1, 1, 1, 2, 2, 2, 3, 4, 5, 6, 7, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7})};
    plan.lockedSlot = true;
    RulesRound locked(plan);
    ASSERT_EQ(locked.LoadResult(), 0);
    BarMech& lockedBar = *locked.Api().BarMech;
    EXPECT_EQ(lockedBar.UnlockedSlotCount(), 7);
    locked.PickAndSettle({7, 8, 9, 10});
    ASSERT_TRUE(locked.Pick(1));
    ASSERT_TRUE(locked.Pick(2));
    ASSERT_TRUE(locked.Pick(3));  // seven tiles, three of them equal and in flight
    EXPECT_TRUE(lockedBar.TestIsReadyToReceiveOneMoreTile());
    EXPECT_TRUE(locked.Pick(11));
    locked.Settle();
    EXPECT_EQ(locked.BarIds(), (std::vector<int>{7, 8, 9, 10, 11}));

    locked.PickAndSettle({4});
    // Six of seven slots are taken here, so the round has no reason to ask yet.
    EXPECT_FALSE(locked.Api().FailProlongMech->DecisionPending());
    locked.PickAndSettle({5});  // mark 2 twice, five singles: nothing will match
    EXPECT_FALSE(lockedBar.TestIsReadyToReceiveOneMoreTile());
    EXPECT_TRUE(locked.Api().FailProlongMech->DecisionPending());
}

TEST_F(BarFixture, WithoutALockedSlotTheUnlockIsRefusedSilently) {
    EXPECT_FALSE(bar.HasLockedSlot());
    EXPECT_FALSE(round.UnlockSlot());
    EXPECT_EQ(recorder->unlocked, 0);

    LevelPlan plan{RowOfTiles({1, 1, 1})};
    plan.lockedSlot = true;
    RulesRound locked(plan);
    ASSERT_EQ(locked.LoadResult(), 0);
    // The recorder now listens to the second round too; its counter was checked to be 0 just
    // before, so 1 comes from this unlock.
    locked.Api().BarMech->listener = recorder;
    EXPECT_TRUE(locked.UnlockSlot());
    EXPECT_EQ(recorder->unlocked, 1);
    EXPECT_EQ(locked.Api().BarMech->UnlockedSlotCount(), 8);
    // The one locked slot is already open, so a second unlock finds nothing and is refused as in
    // the first round.
    EXPECT_FALSE(locked.UnlockSlot());
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
