/*
 * Resets a level page and checks the tile ids of an imported one. The check reads the tile,
 * single-tile and stack records, passes over a record the level does not have, and stops at the
 * first duplicate id by throwing a level-file error.
 */
#include "engine/rules/level/Level.h"

#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/rules/level/SimpleTileLevelMech.h"
#include "engine/rules/level/SingleTileLevelMech.h"
#include "engine/rules/level/TileStackLevelMech.h"

namespace Quorlin::Engines {

void Level::Clear() {
    needSkipForReplay = false;
    levelId = 0;
    pageIndex = 0;
    BaseLevel::Clear();
}

void Level::PerformCheckImported() const {
    auto fail = [this](const char* what, int id) {
        ThrowLevelFileError(DemangledTypeName(typeid(*this)), fmt::format("tile id{} is {} twice!", id, what));
    };
    if (const auto* simpleTiles = GetMech<SimpleTileLevelMech>(true)) {
        std::unordered_set<int> defined;
        for (const auto& tile : simpleTiles->Tiles)
            if (!defined.insert(tile.Id()).second) fail("listed", tile.Id());
    }
    // One set serves both single tiles and stacks, so id 7 placed as a single tile and again
    // inside a stack fails on the second insert, as does one stack that lists 7 twice.
    std::unordered_set<int> placed;
    if (const auto* singleTiles = GetMech<SingleTileLevelMech>(true))
        for (const auto& entry : singleTiles->Entries)
            if (!placed.insert(entry.TileId()).second) fail("placed", entry.TileId());
    if (const auto* stacks = GetMech<TileStackLevelMech>(true))
        for (const auto& stack : stacks->Stacks)
            for (int id : stack.TileIds())
                if (!placed.insert(id).second) fail("placed", id);
}

}  // namespace Quorlin::Engines
