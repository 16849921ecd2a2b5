/*
 * Plays short rounds on single rows of tiles and checks what the mech api reports and what the
 * round's listener hears. Each test first makes sure that the round loaded with result 0. The
 * listener is attached after loading, so it records just what follows. A pick leaves the round
 * unstable until it is settled, and tests that look at the settled result must let that happen
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Object.h"
#include "engine/core/M3Exception.h"
#include "engine/core/M3Randomizer.h"
#include "engine/rules/RulesFixture.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/input/InputMech.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

class RoundRecorder : public Core::Object, public ILevelRoundListener {
public:
    void OnAllMechStabilized() override { heard.push_back("stable"); }
    void OnMechDestabilised() override { heard.push_back("unstable"); }
    void OnLevelRoundExit() override { heard.push_back("exit"); }
    std::vector<std::string> heard;
};

// Goes stack by stack and, inside a stack, tile by tile, so the ids come out in the order in which
// the stacks hold them.
std::vector<int> ExtraStackIds(MechApi& api) {
    std::vector<int> ids;
    for (const auto& stack : api.ExtraTileStackMech->Stacks)
        for (const auto& tile : stack->Tiles) ids.push_back(tile->Id());
    return ids;
}

TEST(MechApiTest, TheRoundSettlesWhenTheTimeLineEmptiesAndNoMechWaits) {
    RulesRound round({RowOfTiles({1, 2, 3, 1, 2, 3, 1, 2, 3})});
    ASSERT_EQ(round.LoadResult(), 0);
    auto recorder = Core::MakeShared<RoundRecorder>();
    round.Round().listener = recorder;
    EXPECT_TRUE(round.Api().AreAllMechIsStable());

    ASSERT_TRUE(round.Pick(1));
    EXPECT_FALSE(round.Api().AreAllMechIsStable());
    // The notice of instability comes with the pick itself, before any time has passed.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"unstable"}));
    round.Settle();
    EXPECT_TRUE(round.Api().AreAllMechIsStable());
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"unstable", "stable"}));
}

TEST(MechApiTest, AReactionThatSchedulesHoldsTheNoticeUntilTheRoundSettlesAgain) {
    // The finish mech answers the last match by scheduling the win: after the third pick the
    // round is told it settled once, after the win, and not also when the match settled.
    RulesRound round({RowOfTiles({1, 1, 1})});
    ASSERT_EQ(round.LoadResult(), 0);
    auto recorder = Core::MakeShared<RoundRecorder>();
    round.Round().listener = recorder;
    round.PickAndSettle({1, 2, 3});
    EXPECT_FALSE(round.Api().InputMech->IsInputEnabled());
    // One notice for each of the three picks; a separate one for the match before the win would
    // make it four.
    EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), "stable"), 3);
    EXPECT_EQ(recorder->heard.back(), "stable");
}

TEST(MechApiTest, SendingMovesAtMostTheLimitChosenByTheRoundsGenerator) {
    RulesRound round({RowOfTiles({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5})});
    ASSERT_EQ(round.LoadResult(), 0);
    // The five picked tiles carry five different values, so no three match and all five stay in
    // the bar.
    round.PickAndSettle({1, 2, 3, 4, 5});
    std::vector<int> expected = round.BarIds();
    // Repeats the choice on a copy: same seed, same shuffle of the bar's ids, first three kept.
    // The seed must be read before the tiles are sent, because the choice draws from the round's
    // generator.
    M3Randomizer copy;
    copy.SetSeed(round.Api().Random().CurrentSeed());
    copy.ShuffleList(expected);
    expected.resize(3);

    round.Api().SendTilesFromBarToExtraBoard(3);
    EXPECT_EQ(ExtraStackIds(round.Api()), expected);
    EXPECT_EQ(round.BarIds().size(), 2u);
    round.Settle();
    round.Api().SendTilesFromBarToExtraBoard(3);
    // The limit is an upper bound: two tiles were left, so 3 + 2 = 5.
    EXPECT_EQ(ExtraStackIds(round.Api()).size(), 5u);
    EXPECT_TRUE(round.BarIds().empty());
}

TEST(MechApiTest, QuittingTellsTheListenerFirst) {
    RulesRound round({RowOfTiles({1, 2, 3, 1, 2, 3, 1, 2, 3})});
    ASSERT_EQ(round.LoadResult(), 0);
    auto recorder = Core::MakeShared<RoundRecorder>();
    round.Round().listener = recorder;
    round.Api().ExitRound();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"exit"}));
    EXPECT_FALSE(round.Api().InputMech->IsInputEnabled());
}

TEST(MechApiTest, ClearDropsEveryMechAndTile) {
    RulesRound round({RowOfTiles({1, 2, 3, 1, 2, 3, 1, 2, 3})});
    ASSERT_EQ(round.LoadResult(), 0);
    // Taken before Clear, and still used after it to see that the api has let go of its mechs and
    // tiles.
    MechApi& api = round.Api();
    round.Round().Clear();
    EXPECT_FALSE(api.InputMech || api.FinishMech || api.MjBoardMech || api.ShuffleMech || api.BarMech ||
                 api.SimpleTileMech || api.SingleTileMech || api.TileStackMech || api.BoostActionMech ||
                 api.ExtraTileStackMech || api.FailProlongMech || api.GoldenShellMech);
    EXPECT_FALSE(api.BoardMech());
    EXPECT_TRUE(api.TilesById().empty());
    // M3Exception keeps a first error between throws. The resets before and after keep this
    // expected one apart from those of other tests.
    M3Exception::ResetFirstErrorForTesting();
    try {
        api.GetTileById(1);
        FAIL() << "a tile outlived Clear";
    } catch (const M3Exception& error) {
        EXPECT_STREQ(error.what(), "M3 Error! [api] tile id1 not found");
    }
    M3Exception::ResetFirstErrorForTesting();
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
