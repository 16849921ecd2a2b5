/*
 * Converts the data of the game's level-file blocks into the values that the level records import,
 * and picks the importer class for a block version. Range checks run when a record asks for the
 * value, and a bad value throws a level-file error. Older block versions are mapped to the same
 * record types as newer ones, so the records need not know which version was read.
 */
#include "engine/rules/levelfile/BlockImporters.h"

#include <fmt/format.h>

#include "engine/core/grid/GridDir.h"
#include "engine/core/levelfile/BoardMechBlocks.h"
#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/rules/levelfile/HalfStepPoint.h"
#include "engine/rules/levelfile/HiddenTileMechBlocks.h"
#include "engine/rules/levelfile/MjBoardMechBlocks.h"
#include "engine/rules/levelfile/ShuffleMechBlocks.h"
#include "engine/rules/levelfile/SimpleTileMechBlocks.h"
#include "engine/rules/levelfile/SingleTileMechBlocks.h"
#include "engine/rules/levelfile/TileStackMechBlocks.h"

namespace Quorlin::Engines {

using Core::MakeShared;
using Core::Shared;

// Both bounds are allowed: 0 and MAX_VARIATION_COUNT pass, while -1 throws. The value is returned
// unchanged, so the call can wrap an expression.
int CheckedVariationCount(int variationCount) {
    if (variationCount < 0 || variationCount > LevelFileLimits::MAX_VARIATION_COUNT)
        ThrowLevelFileError("MjBoardMechBlockImporter",
                            fmt::format("variationCount {} is out of range!", variationCount));
    return variationCount;
}

int HiddenTileMechBlockImporterV3::GetGenerationPercent() const {
    int percent = Data().genPerc;
    if (percent < 0 || percent > MAX_PERCENT)
        ThrowLevelFileError("HiddenTileMechBlockImporterV3", fmt::format("genPerc {} is out of range!", percent));
    return percent;
}

// This version is read for ids alone, so each tile gets mark 0, which leaves its mark to be dealt
// at load.
std::vector<SimpleTileLevelMech::Tile> SimpleTileMechBlockImporterV1::EnumerateTiles() const {
    std::vector<SimpleTileLevelMech::Tile> tiles;
    tiles.reserve(Data().tiles.size());
    for (const auto& tile : Data().tiles) tiles.emplace_back(tile.i, 0);
    return tiles;
}

// Joins two lists, plain ids first. With tileIds 1 and 2 and a custom tile of id 3 and mark 5, the
// result is (1, 0), (2, 0), (3, 5). An id present in both lists comes out twice, which Level's
// import check then rejects.
std::vector<SimpleTileLevelMech::Tile> SimpleTileMechBlockImporterV2::EnumerateTiles() const {
    std::vector<SimpleTileLevelMech::Tile> tiles;
    tiles.reserve(Data().tileIds.size() + Data().customTiles.size());
    for (int id : Data().tileIds) tiles.emplace_back(id, 0);
    for (const auto& tile : Data().customTiles) tiles.emplace_back(tile.i, tile.m);
    return tiles;
}

// The position number p is split into a half-cell row and column. On a board 10 cells wide the
// fine grid has 20 columns, so p = 43 is fine row 2, fine column 3, which gives row 1.0 and column
// 1.5.
std::vector<SingleTileLevelMech::Entry> SingleTileMechBlockImporterV1::EnumerateEntries() const {
    std::vector<SingleTileLevelMech::Entry> entries;
    entries.reserve(Data().entries.size());
    for (const auto& entry : Data().entries) entries.emplace_back(entry.i, HalfStepPoint(entry.p), entry.l);
    return entries;
}

// The tile ids keep their order in the block. An unknown direction id fails inside FromId, so no
// partial list is returned.
std::vector<TileStackLevelMech::Stack> TileStackMechBlockImporterV1::EnumerateStacks() const {
    std::vector<TileStackLevelMech::Stack> stacks;
    stacks.reserve(Data().stacks.size());
    for (const auto& stack : Data().stacks)
        stacks.emplace_back(HalfStepPoint(stack.p), GridDir::FromId(stack.d), stack.il);
    return stacks;
}

namespace BlockImporters {

// Null for an unknown version is not an error at this point;
// BaseBlockImporterFactory::CreateBlockImporter turns it into one that names the block and
// version.
Shared<IBlockImporter> ForMjBoard(int version) {
    switch (version) {
        case 1:
            return MakeShared<MjBoardMechBlockImporterV1>();
        case 2:
            return MakeShared<MjBoardMechBlockImporterV2>();
        default:
            return nullptr;
    }
}

Shared<IBlockImporter> ForShuffle(int version) {
    return version == 1 ? Shared<IBlockImporter>(MakeShared<ShuffleMechBlockImporterV1>()) : nullptr;
}

Shared<IBlockImporter> ForSimpleTile(int version) {
    switch (version) {
        case 1:
            return MakeShared<SimpleTileMechBlockImporterV1>();
        case 2:
            return MakeShared<SimpleTileMechBlockImporterV2>();
        default:
            return nullptr;
    }
}

Shared<IBlockImporter> ForSingleTile(int version) {
    return version == 1 ? Shared<IBlockImporter>(MakeShared<SingleTileMechBlockImporterV1>()) : nullptr;
}

Shared<IBlockImporter> ForTileStack(int version) {
    return version == 1 ? Shared<IBlockImporter>(MakeShared<TileStackMechBlockImporterV1>()) : nullptr;
}

// Version 3 is the one version accepted here; 1 and 2 give null like any unknown number.
Shared<IBlockImporter> ForHiddenTile(int version) {
    return version == 3 ? Shared<IBlockImporter>(MakeShared<HiddenTileMechBlockImporterV3>()) : nullptr;
}

}  // namespace BlockImporters
}  // namespace Quorlin::Engines
