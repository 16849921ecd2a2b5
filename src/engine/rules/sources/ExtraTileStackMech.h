#pragma once

#include "engine/core/grid/GridPoint.h"
#include "engine/rules/sources/StackProvideMech.h"

namespace Quorlin::Engines {

class ExtraTileStack;

/// The view of the extra stacks.
class IExtraTileStackMechListener {
public:
    virtual ~IExtraTileStackMechListener() = default;
    virtual void OnTileStartMoveToExtraStack(MjTile& tile, ExtraTileStack& targetStack, int targetIndex) = 0;
    virtual void OnTileLandedToExtraStack(MjTile& tile, ExtraTileStack& targetStack, int targetIndex) = 0;
    virtual void OnTileUndoMovingStart(MjTile& tile) = 0;
    virtual void OnTileUndoMovingFinish(MjTile& tile) = 0;
    virtual void OnTileChangedAfterShuffle(MjTile& tile) = 0;
};

/// One of the stacks below the board that take tiles sent out of the bar; no size limit.
class ExtraTileStack {
public:
    ExtraTileStack(GridPoint logicalPos, GridPoint visualPos, int index)
        : Index(index), _logicalPos(logicalPos), _visualPos(visualPos) {}

    void AddTile(Core::Shared<MjTile> tile) { Tiles.push_back(std::move(tile)); }
    void RemoveTile(const MjTile& tile);
    bool Contains(const MjTile& tile) const;
    int IndexOf(const MjTile& tile) const;
    GridPoint GetInnerTileLogicalPosByIndex(int) const { return _logicalPos; }
    /// Each tile sits a little higher than the one below.
    GridPoint GetInnerTileVisualPosByIndex(int index) const;

    int Index;
    MjTileList Tiles;  ///< bottom first

private:
    GridPoint _logicalPos;
    GridPoint _visualPos;
};

/// Three stacks that receive tiles sent out of the bar and give them back to play: a tile on an
/// extra stack is a board tile like any other.
class ExtraTileStackMech : public StackProvideMech<ExtraTileStack, IExtraTileStackMechListener> {
public:
    int TryPostLoad(BaseLevel& level) override;
    void OnProvidedTileLanded(MjTile& tile) override;

    /// Puts a tile that the bar gave up on the emptiest stack and flies it there.
    void ReceiveTileToStack(MjTile& targetTile);
    bool TestAllTilesInStacksAreFixed() const;
};

}  // namespace Quorlin::Engines
