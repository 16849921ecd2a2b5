#pragma once

#include "engine/core/grid/GridPoint.h"
#include "engine/rules/sources/StackProvideMech.h"

namespace Quorlin::Engines {

class GridDir;

/// The view of the tile stacks.
class ITileStackMechListener {
public:
    virtual ~ITileStackMechListener() = default;
    virtual void OnTileUndoMovingStart(MjTile& tile) = 0;
    virtual void OnTileUndoMovingFinish(MjTile& tile) = 0;
    virtual void OnTileChangedAfterShuffle(MjTile& tile) = 0;
};

/// A column of tiles on one logical place, each fully over the one below; it leans a little in
/// its direction so that the tiles beneath show.
class TileStack {
public:
    TileStack(GridPoint logicalPos, GridPoint visualPos, const GridDir& dir, int index)
        : Index(index), _logicalPos(logicalPos), _visualPos(visualPos), _dir(&dir) {}

    void AddTile(Core::Shared<MjTile> tile) { Tiles.push_back(std::move(tile)); }
    void RemoveTile(const MjTile& tile);
    bool Contains(const MjTile& tile) const;
    GridPoint GetEntryLogicalPosByIndex(int) const { return _logicalPos; }
    GridPoint GetEntryVisualPosByIndex(int index) const;
    const GridDir& Dir() const { return *_dir; }

    MjTileList Tiles;  ///< bottom first
    int Index;

private:
    GridPoint _logicalPos;
    GridPoint _visualPos;  ///< the centre of the bottom tile
    const GridDir* _dir;   ///< one of the shared directions
};

/// Builds the level's tile stacks on the board; only the top tile of a stack can be picked.
class TileStackMech : public StackProvideMech<TileStack, ITileStackMechListener> {
public:
    int TryPostLoad(BaseLevel& level) override;
};

}  // namespace Quorlin::Engines
