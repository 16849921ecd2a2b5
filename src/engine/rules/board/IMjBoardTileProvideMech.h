#pragma once

#include "engine/core/mech/BaseMech.h"

namespace Quorlin::Engines {

class MjTile;

/// A mech that puts tiles on the board and follows them: the board tells it what happens to
/// each tile it provided.
class IMjBoardTileProvideMech : public virtual IMech {
public:
    /// The tile was picked off the board (it has already left the board's list).
    virtual void OnProvidedTileRemovedFromBoard(MjTile& tile) = 0;
    /// A tile given to the board's ReceiveTile has arrived at its place.
    virtual void OnProvidedTileLanded(MjTile& tile) = 0;
    /// Picks can no longer be undone.
    virtual void ClearUndoPickTileFromBoardData() = 0;
    /// The latest pick of one of this mech's tiles is being undone: put it back.
    virtual void UndoOnTileRemovedFromBoard() = 0;
    virtual void OnProvidedTileUndoMovingStart(MjTile& tile) = 0;
    virtual void OnProvidedTileUndoMovingFinish(MjTile& tile) = 0;
    /// The shuffle boost has finished; the tile may show another mark.
    virtual void OnProvidedTileChangedAfterShuffle(MjTile& tile) = 0;
};

}  // namespace Quorlin::Engines
