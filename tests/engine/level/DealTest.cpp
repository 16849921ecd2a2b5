/*
 * Checks how marks are dealt to a level's tiles: the same level and seed repeat the deal, marks
 * come in whole triples spread evenly, and the sample boards can be won. Levels come from the
 * sample files or from StandardLevel, whose blocks some tests rewrite before loading. DealLevel
 * gives the tiles and a loading code, while LoadedRound keeps the round for tests that need its
 * tiles or its randomizer.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/level/DealTestSupport.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/level/LevelDealer.h"
#include "engine/rules/level/MjBoardLevelMech.h"

namespace Quorlin::Engines::LevelTesting {
namespace {

class DealTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistry(); }
};

std::map<int, int> CountMarks(const std::vector<DealtTile>& tiles) {
    std::map<int, int> counts;
    for (const auto& tile : tiles) ++counts[tile.mark];
    return counts;
}

TEST_F(DealTest, OneLevelAndSeedAlwaysGiveOneDealOfWholeTriplesSpreadOverTheMarks) {
    for (const auto& path : SampleLevelFiles()) {
        const std::string text = ReadSample(path);
        Level level;
        ImportLevel(text, level);
        const int variations = level.GetMech<MjBoardLevelMech>(false)->VariationCount();
        bool seedsDiffer = false;
        std::vector<DealtTile> first;
        for (int seed = 1; seed <= 12; ++seed) {
            DealResult deal = DealLevel(text, path, seed);
            ASSERT_EQ(deal.loadingCode, 0) << path << " seed " << seed;
            EXPECT_EQ(DealLevel(text, path, seed).tiles, deal.tiles) << path << " seed " << seed;
            if (seed == 1) first = deal.tiles;
            // Seed 1 sets the reference deal. One later seed that differs from it is enough, so
            // two seeds may still share a deal.
            seedsDiffer |= deal.tiles != first;

            auto counts = CountMarks(deal.tiles);
            // Starting at the tile count, which no mark can exceed, lets the first mark replace
            // it.
            int fewest = static_cast<int>(deal.tiles.size()), most = 0;
            for (int mark = 1; mark <= variations; ++mark) {
                // Indexing the map adds a zero entry for a mark that was not dealt, so such a mark
                // counts as the fewest instead of being passed over.
                fewest = std::min(fewest, counts[mark]);
                most = std::max(most, counts[mark]);
            }
            for (const auto& [mark, count] : counts) {
                EXPECT_TRUE(mark >= 1 && mark <= variations) << path << " mark " << mark;
                EXPECT_EQ(count % 3, 0) << path << " seed " << seed << " mark " << mark;
            }
            // Triples go to the marks dealt least so far: no mark has two triples more than another.
            EXPECT_LE(most - fewest, 3) << path << " seed " << seed;
        }
        EXPECT_TRUE(seedsDiffer) << path;
    }
}

TEST_F(DealTest, EveryDealCanBeWonWithEightSlots) {
    ASSERT_EQ(BarMechDescriptor::SIZE, 8);
    for (const auto& path : SampleLevelFiles()) {
        const std::string text = ReadSample(path);
        for (int seed : {1, 2, 3, 99, 123456789}) {
            LoadedRound loaded(text, seed);
            ASSERT_EQ(loaded.code, 0) << path;
            BoardSolver solver(loaded.Tiles(), BarMechDescriptor::SIZE);
            // Solve gives an empty order when it finds no win, so a full-length order is the proof
            // of one. For the solver a pick without a match may fill at most seven of the eight
            // slots.
            EXPECT_EQ(solver.Solve().size(), loaded.Tiles().size()) << path << " seed " << seed;
        }
    }
}

TEST_F(DealTest, TheDealDoesNotDependOnALockedSlot) {
    // Replays do not carry the lock, so a page must deal the same either way.
    const std::string text = ReadSample("tests/fixtures/levels/level_5_2.json");
    for (int seed : {1, 2, 3}) {
        // The third argument locks a slot in the second round; text and seed are the same, so
        // marks can be compared position by position.
        LoadedRound open(text, seed, false), locked(text, seed, true);
        ASSERT_EQ(locked.code, 0);
        for (std::size_t i = 0; i < open.Tiles().size(); ++i)
            EXPECT_EQ(open.Tiles()[i]->MarkId(), locked.Tiles()[i]->MarkId()) << "seed " << seed;
    }
}

TEST_F(DealTest, SmallBoardsTakeTheMarksDealtLeast) {
    // All counts start at 0, so each triple takes a mark not dealt yet, in the alphabet's order.
    for (int seed = 1; seed <= 20; ++seed) {
        // Twelve tiles make four triples. With five marks, four of them get one triple each and
        // the fifth is missing from the counts.
        auto five = CountMarks(DealLevel(StandardLevel(FlatTiles(12), 5).Text(), "", seed).tiles);
        EXPECT_EQ(five.size(), 4u);
        for (const auto& [mark, count] : five) EXPECT_EQ(count, 3);
        // With two marks the four triples alternate between them, which gives each two triples, or
        // six tiles.
        auto two = CountMarks(DealLevel(StandardLevel(FlatTiles(12), 2).Text(), "", seed).tiles);
        EXPECT_EQ(two, (std::map<int, int>{{1, 6}, {2, 6}}));
    }
}

TEST_F(DealTest, FixedMarksAreKeptAndDrawNothing) {
    auto tiles = FlatTiles(6);
    auto file = StandardLevel(tiles);
    for (auto& block : file.data.blocks) {
        // Custom mode takes the marks from the tiles, so a variation count of 0 is accepted here,
        // although it stops an ordinary deal with code 102.
        if (block.id == "mj-board") block = {"mj-board", 2, R"({"variationCount":0,"customVariations":1})"};
        if (block.id == "simple-tile")
            block = {
                "simple-tile", 2,
                R"({"customTiles":[{"i":1,"m":4},{"i":2,"m":4},{"i":3,"m":9},{"i":4,"m":4},{"i":5,"m":9},{"i":6,"m":9}]})"};
    }
    LoadedRound loaded(file.Text(), 4242);
    ASSERT_EQ(loaded.code, 0);
    std::vector<int> marks;
    for (const auto& tile : loaded.Tiles()) marks.push_back(tile->MarkId());
    EXPECT_EQ(marks, (std::vector<int>{4, 4, 9, 4, 9, 9}));
    // The randomizer still holds the seed it was given; a single draw would have moved it on.
    EXPECT_EQ(loaded.Api().Random().CurrentSeed(), 4242);
}

TEST_F(DealTest, BoardsThatCannotBeDealtGiveTheirLoadingCode) {
    struct Case {
        std::string name;
        std::string text;
        int code;
    };
    auto custom = StandardLevel(FlatTiles(3));
    // Tile 3 gets a fixed mark while the mj-board block stays as it was, without the custom switch
    // used in the test above. That mix gives code 105.
    for (auto& block : custom.data.blocks)
        if (block.id == "simple-tile") block.data = R"({"tileIds":[1,2],"customTiles":[{"i":3,"m":2}]})";
    const std::vector<Case> cases = {
        {"no tiles", StandardLevel({}).Text(), 100},
        {"seven tiles", StandardLevel(FlatTiles(7)).Text(), 101},
        {"no variations", StandardLevel(FlatTiles(6), 0).Text(), 102},
        {"a fixed mark outside custom mode", custom.Text(), 105},
    };
    for (const auto& c : cases) EXPECT_EQ(DealLevel(c.text, "", 5).loadingCode, c.code) << c.name;
}

}  // namespace
}  // namespace Quorlin::Engines::LevelTesting
