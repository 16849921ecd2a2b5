/*
 * Checks hidden tiles on a board of thirty open ones: how many are hidden at load, which are left
 * out, when a mark is revealed and what a shuffle keeps. Each test loads ThirtyTiles with some
 * percentage and reads the current hidden list from the mech; the reveal test also records the
 * tile ids that its listener hears of.
 */
#include <gtest/gtest.h>

#include <map>

#include "RulesFixture.h"
#include "base/Object.h"
#include "engine/core/M3Randomizer.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/hidden/HiddenTileMech.h"
#include "engine/rules/shells/GoldenShellMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {
namespace {

// Thirty open tiles, ten marks of three.
LevelPlan ThirtyTiles(int hiddenPercent) {
    std::vector<int> marks;
    marks.reserve(30);
    for (int i = 0; i < 30; ++i) marks.push_back(i % 10 + 1);
    LevelPlan plan{RowOfTiles(marks)};
    plan.hiddenPercent = hiddenPercent;
    plan.seed = 7;
    return plan;
}

HiddenTileMech& Hidden(RulesRound& round) { return *round.Api().FindMech<HiddenTileMech>(); }

TEST(HiddenTileMechTest, TheShareIsRoundedUpInSinglePrecision) {
    struct Case {
        int percent;
        std::size_t hidden;
    };
    // One percent of 30 is 0.3 and gives 1 tile. The precision matters at 10 percent: 0.1f times
    // 30 taken in double lies just above 3 and would round up to 4, while the float product is
    // exactly 3.
    for (const Case& c : {Case{10, 3}, Case{1, 1}, Case{0, 0}, Case{70, 21}, Case{100, 30}}) {
        RulesRound round(ThirtyTiles(c.percent));
        ASSERT_EQ(round.LoadResult(), 0);
        EXPECT_EQ(Hidden(round).HiddenTiles().size(), c.hidden) << c.percent;
        // Custom marks draw nothing at load, so only the hidden tiles move the generator.
        EXPECT_EQ(round.Api().Random().CurrentSeed() == 7, c.hidden == 0) << c.percent;
    }
}

TEST(HiddenTileMechTest, TilesWithShellsAreNotHiddenAtStart) {
    LevelPlan plan = ThirtyTiles(100);
    plan.goldMode = true;
    RulesRound round(plan);
    ASSERT_EQ(round.LoadResult(), 0);
    const auto& shells = round.Api().GoldenShellMech->Shells();
    // Each mark has three tiles, so whichever one carries the shells leaves 30 - 3 = 27 to hide.
    ASSERT_EQ(shells.size(), 3u);
    EXPECT_EQ(Hidden(round).HiddenTiles().size(), 27u);
    for (const auto& shell : shells) EXPECT_FALSE(Hidden(round).IsHidden(*shell->LinkedTile()));
}

class RevealRecorder : public Core::Object, public IHiddenTileMechListener {
public:
    void OnTileUnhided(MjTile& tile) override { revealed.push_back(tile.Id()); }
    void OnTileUnhidedSilently(MjTile&) override {}
    void OnTileHidedSilently(MjTile&) override {}
    std::vector<int> revealed;
};

TEST(HiddenTileMechTest, AHiddenTileShowsItsMarkOnlyOnceAtRestInTheBar) {
    RulesRound round(ThirtyTiles(10));
    ASSERT_EQ(round.LoadResult(), 0);
    auto recorder = Core::MakeShared<RevealRecorder>();
    Hidden(round).listener = recorder;
    // A copy, since each reveal takes a tile off the mech's own list during the loop below.
    const MjTileList hidden = Hidden(round).HiddenTiles();
    ASSERT_EQ(hidden.size(), 3u);

    MjTile& first = *hidden[0];
    ASSERT_TRUE(round.Pick(first.Id()));
    round.Advance(first.MovingDuration() / 2);
    ASSERT_TRUE(round.Boost(BoostActionType::UndoPick));
    round.Settle();
    EXPECT_TRUE(Hidden(round).IsHidden(first));  // undone before it landed

    for (const auto& tile : hidden) {
        ASSERT_TRUE(round.Pick(tile->Id()));
        EXPECT_TRUE(Hidden(round).IsHidden(*tile));
        round.Settle();
        EXPECT_FALSE(Hidden(round).IsHidden(*tile));
    }
    // The first tile appears only once, so the pick undone in flight revealed nothing.
    EXPECT_EQ(recorder->revealed, (std::vector<int>{hidden[0]->Id(), hidden[1]->Id(), hidden[2]->Id()}));
    EXPECT_TRUE(Hidden(round).HiddenTiles().empty());
}

TEST(HiddenTileMechTest, AShuffleKeepsTheHiddenCountOfEachMark) {
    RulesRound round(ThirtyTiles(40));
    ASSERT_EQ(round.LoadResult(), 0);
    auto countByMark = [&] {
        std::map<int, int> counts;
        for (const auto& tile : Hidden(round).HiddenTiles()) ++counts[tile->MarkId()];
        return counts;
    };
    const auto before = countByMark();
    ASSERT_EQ(Hidden(round).HiddenTiles().size(), 12u);
    ASSERT_TRUE(round.Boost(BoostActionType::Shuffle));
    // Compared right after the boost, with no settle, so the counts must hold at once. It is the
    // number per mark that is kept, whichever tiles are hidden.
    EXPECT_EQ(countByMark(), before);
    EXPECT_EQ(Hidden(round).HiddenTiles().size(), 12u);
}

}  // namespace
}  // namespace Quorlin::Engines::Testing
