/*
 * Places each level entry's tile on the board during post-load and passes undo and shuffle notices
 * on to the listener. No tile is made here: an entry gives an id, and the board returns the tile
 * for it. InitialTiles stays as placed, since a pick does not change it.
 */
#include "engine/rules/sources/SingleTileMech.h"

#include "engine/core/level/BaseLevel.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/SingleTileLevelMech.h"

namespace Quorlin::Engines {

namespace {
// A tile's picture is drawn at the centre of its one-cell footprint.
constexpr GridVectorF SINGLE_TILE_CENTER_OFFSET{0.5f, 0.5f};
}  // namespace

int SingleTileMech::TryPostLoad(BaseLevel& level) {
    auto board = api->MjBoardMech;
    // The logical position is the cell's corner and the visual one its centre: an entry at row 2,
    // column 3 is drawn at 2.5, 3.5.
    for (const auto& entry : level.GetMech<SingleTileLevelMech>(false)->Entries)
        InitialTiles.push_back(board->AddTileByPostLoad(*this, entry.TileId(), entry.Pos(),
                                                        entry.Pos() + SINGLE_TILE_CENTER_OFFSET, entry.LayerIndex()));
    return BaseMechT<MechApi>::TryPostLoad(level);
}

void SingleTileMech::OnProvidedTileUndoMovingStart(MjTile& tile) {
    if (auto* observer = listener.Get()) observer->OnTileUndoMovingStart(tile);
}

void SingleTileMech::OnProvidedTileUndoMovingFinish(MjTile& tile) {
    if (auto* observer = listener.Get()) observer->OnTileUndoMovingFinish(tile);
}

void SingleTileMech::OnProvidedTileChangedAfterShuffle(MjTile& tile) {
    if (auto* observer = listener.Get()) observer->OnTileChangedAfterShuffle(tile);
}

}  // namespace Quorlin::Engines
