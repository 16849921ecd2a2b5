#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "base/files/Files.h"
#include "engine/core/BaseM3.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"
#include "pack/LevelDrawing.h"

namespace Quorlin::Game::Pack {
namespace {

namespace fs = std::filesystem;
using Engines::MjTile;

constexpr int LEVEL_COUNT = 60;
constexpr int HOST_LEVELS = 10;
constexpr int FIRST_LEVEL_TILES = 18;
constexpr int LARGEST_LEVEL_LEAST = 140;
constexpr int LARGEST_LEVEL_MOST = 160;
constexpr int TUTORIAL_TILES[] = {2, 3, 4};
// Stacks stay short and the early levels easy: few pictures, few layers.
constexpr int MAX_STACK_HEIGHT = 5;
constexpr int EARLY_LEVELS = 7;
constexpr int EARLY_MAX_MARKS = 6;
constexpr int EARLY_MAX_LAYERS = 2;
// The camera shows the whole board, so a drawing sits in its middle: the margins above and below
// it (and left and right) differ by at most this many half cells.
constexpr int MAX_MARGIN_DIFFERENCE = 1;
constexpr int LAST_HALF_ROW = (DRAWING_ROWS - 1) * 2;
constexpr int LAST_HALF_COL = (DRAWING_COLS - 1) * 2;

/// Every drawn level of the content, by id.
const std::map<int, LevelDrawing>& Levels() {
    static const std::map<int, LevelDrawing> levels = [] {
        std::map<int, LevelDrawing> read;
        for (const auto& entry : fs::directory_iterator("content/levels")) {
            auto level = ReadLevelDrawing(Core::Files::ReadText(entry.path().string()), entry.path().string());
            const int id = level.id;
            EXPECT_TRUE(read.emplace(id, std::move(level)).second) << "level " << id << " is drawn twice";
        }
        return read;
    }();
    return levels;
}

int TileCount(const LevelDrawing& level) {
    int count = 0;
    for (const auto& page : level.pages) count += page.TileCount();
    return count;
}

bool EnsureRegistry() {
    if (!Engines::BaseM3::Instance()) Engines::BaseM3::Create<Engines::M3>();
    return true;
}

/// A page loaded the way the level screen loads it, with seven open slots.
struct LoadedPage {
    bool registry = EnsureRegistry();
    Core::Shared<Engines::Level> level = Core::MakeShared<Engines::Level>();
    Core::Shared<Engines::LevelRound> round = Engines::BaseLevelRound::Create<Engines::LevelRound>();
    int code = -1;

    LoadedPage(const DrawnPage& page, int seed) {
        Engines::JsonLevelImporter importer(LevelPageJson(page), "drawn.json", 0);
        level->Import(importer);
        importer.Dispose();
        level->LoadRandomSeed(seed);
        level->GetMech<Engines::BarLevelMech>(false)->SetupHasLockedSlot(true);
        code = round->Load(*level);
    }
    ~LoadedPage() { round->Clear(); }
    const Engines::MjTileList& Tiles() const { return round->MechApi().MjBoardMech->Tiles(); }
};

TEST(LevelContentTest, SixtyLevelsTheLastTenOnlyOnTheHost) {
    std::set<int> ids;
    for (const auto& [id, level] : Levels()) {
        ids.insert(id);
        EXPECT_EQ(level.host, id > LEVEL_COUNT - HOST_LEVELS) << "level " << id;
    }
    std::set<int> expected;
    for (int id = 1; id <= LEVEL_COUNT; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
}

// Every page the engine reads from the drawings loads and deals the tiles drawn.
TEST(LevelContentTest, EveryPageLoadsIntoTheEngine) {
    for (const auto& [id, level] : Levels()) {
        for (const auto& page : level.pages) {
            LoadedPage loaded(page, id);
            ASSERT_EQ(loaded.code, 0) << "level " << id;
            EXPECT_EQ(static_cast<int>(loaded.Tiles().size()), page.TileCount()) << "level " << id;
        }
    }
}

// The first level teaches three equal pictures side by side: tiles 2, 3 and 4 lie open and match,
// whatever the seed.
TEST(LevelContentTest, TheFirstLevelOpensWithThreeEqualTilesForTheTutorial) {
    const auto& first = Levels().at(1);
    ASSERT_EQ(first.pages.size(), 1u);
    EXPECT_EQ(TileCount(first), FIRST_LEVEL_TILES);
    for (int seed : {1, 7, 99}) {
        LoadedPage loaded(first.pages[0], seed);
        ASSERT_EQ(loaded.code, 0);
        std::set<int> marks;
        for (const auto& tile : loaded.Tiles()) {
            if (std::find(std::begin(TUTORIAL_TILES), std::end(TUTORIAL_TILES), tile->Id()) == std::end(TUTORIAL_TILES))
                continue;
            EXPECT_EQ(tile->LogicalCovering(), MjTile::LogicalCoveringType::None) << "tile " << tile->Id();
            marks.insert(tile->MarkId());
        }
        EXPECT_EQ(marks.size(), 1u) << "seed " << seed;
    }
}

// Sizes rise from 18 to about 150 tiles; stacks, hidden tiles and two pages come in that order and
// none of them in the first levels.
TEST(LevelContentTest, LevelsGrowAndBringInTheirMechanicsInTurn) {
    int largest = 0;
    std::map<int, int> tilesPerTen;
    int firstStack = 0, firstHidden = 0, firstTwoPages = 0;
    for (const auto& [id, level] : Levels()) {
        const int tiles = TileCount(level);
        largest = std::max(largest, tiles);
        tilesPerTen[(id - 1) / 10] += tiles;
        for (const auto& page : level.pages) {
            if (!page.stacks.empty() && !firstStack) firstStack = id;
            if (page.hiddenPercent > 0 && !firstHidden) firstHidden = id;
        }
        if (level.pages.size() == 2 && !firstTwoPages) firstTwoPages = id;
    }
    EXPECT_GE(largest, LARGEST_LEVEL_LEAST);
    EXPECT_LE(largest, LARGEST_LEVEL_MOST);
    for (int ten = 1; ten < LEVEL_COUNT / 10; ++ten) EXPECT_GT(tilesPerTen[ten], tilesPerTen[ten - 1]) << ten;
    EXPECT_GT(firstStack, EARLY_LEVELS);
    EXPECT_GT(firstHidden, firstStack);
    EXPECT_GT(firstTwoPages, firstHidden);
}

TEST(LevelContentTest, StacksAreShortAndTheFirstLevelsEasy) {
    for (const auto& [id, level] : Levels()) {
        for (const auto& page : level.pages) {
            for (const auto& stack : page.stacks)
                EXPECT_LE(static_cast<int>(stack.tileIds.size()), MAX_STACK_HEIGHT) << "level " << id;
            if (id > EARLY_LEVELS) continue;
            EXPECT_LE(page.marks, EARLY_MAX_MARKS) << "level " << id;
            int layers = 0;
            for (const auto& tile : page.singles) layers = std::max(layers, tile.layer + 1);
            EXPECT_LE(layers, EARLY_MAX_LAYERS) << "level " << id;
        }
    }
}

TEST(LevelContentTest, EveryPageSitsInTheMiddleOfTheBoard) {
    for (const auto& [id, level] : Levels()) {
        for (std::size_t i = 0; i < level.pages.size(); ++i) {
            const auto& page = level.pages[i];
            int top = LAST_HALF_ROW, bottom = 0, left = LAST_HALF_COL, right = 0;
            auto take = [&](int halfRow, int halfCol) {
                top = std::min(top, halfRow);
                bottom = std::max(bottom, halfRow);
                left = std::min(left, halfCol);
                right = std::max(right, halfCol);
            };
            for (const auto& tile : page.singles) take(tile.halfRow, tile.halfCol);
            for (const auto& stack : page.stacks) take(stack.halfRow, stack.halfCol);
            EXPECT_LE(std::abs(top - (LAST_HALF_ROW - bottom)), MAX_MARGIN_DIFFERENCE)
                << "level " << id << " page " << i + 1 << ": rows " << top << " to " << bottom;
            EXPECT_LE(std::abs(left - (LAST_HALF_COL - right)), MAX_MARGIN_DIFFERENCE)
                << "level " << id << " page " << i + 1 << ": columns " << left << " to " << right;
        }
    }
}

// A page drawn symmetric keeps every layer symmetric about the board's middle column: an upper
// layer off to one side looks lopsided. A page whose first layer faces one way (a fish) may.
TEST(LevelContentTest, SymmetricPagesKeepTheirUpperLayersSymmetric) {
    for (const auto& [id, level] : Levels()) {
        for (std::size_t i = 0; i < level.pages.size(); ++i) {
            const auto& page = level.pages[i];
            std::map<int, std::set<std::pair<int, int>>> layers;
            for (const auto& tile : page.singles) layers[tile.layer].insert({tile.halfRow, tile.halfCol});
            for (const auto& stack : page.stacks) layers[0].insert({stack.halfRow, stack.halfCol});
            auto symmetric = [](const std::set<std::pair<int, int>>& cells) {
                return std::all_of(cells.begin(), cells.end(), [&cells](const auto& cell) {
                    return cells.count({cell.first, LAST_HALF_COL - cell.second}) > 0;
                });
            };
            if (!symmetric(layers[0])) continue;
            for (const auto& [layer, cells] : layers)
                EXPECT_TRUE(symmetric(cells)) << "level " << id << " page " << i + 1 << " layer " << layer;
        }
    }
}

}  // namespace
}  // namespace Quorlin::Game::Pack
