#pragma once

#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/board/IMjBoardTileProvideMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

class MechApi;

/// The view of the single tiles: hears when one flies back on an undo or changed in a shuffle.
class ISingleTileMechListener {
public:
    virtual ~ISingleTileMechListener() = default;
    virtual void OnTileUndoMovingStart(MjTile& tile) = 0;
    virtual void OnTileUndoMovingFinish(MjTile& tile) = 0;
    virtual void OnTileChangedAfterShuffle(MjTile& tile) = 0;
};

/// Puts tiles on the board one by one, at the positions and layers the level gives.
class SingleTileMech : public BaseMechT<MechApi>, public IMjBoardTileProvideMech {
public:
    int TryPostLoad(BaseLevel& level) override;
    void Dispose() override { InitialTiles.clear(); }

    void OnProvidedTileRemovedFromBoard(MjTile&) override {}
    void OnProvidedTileLanded(MjTile&) override {}
    void ClearUndoPickTileFromBoardData() override {}
    void UndoOnTileRemovedFromBoard() override {}
    void OnProvidedTileUndoMovingStart(MjTile& tile) override;
    void OnProvidedTileUndoMovingFinish(MjTile& tile) override;
    void OnProvidedTileChangedAfterShuffle(MjTile& tile) override;

    /// The tiles placed, in entry order.
    MjTileList InitialTiles;
    Core::Ref<ISingleTileMechListener> listener;
};

}  // namespace Quorlin::Engines
