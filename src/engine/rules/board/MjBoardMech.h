#pragma once

#include <vector>

#include "base/InsertionMap.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

class IMjBoardTileProvideMech;
class MechApi;

/// The board of stacked tiles: every tile lying on it (stacks and extra stacks included), who
/// provided each, which tiles cover which, and the board's share of undoing picks.
class MjBoardMech : public BaseMechT<MechApi> {
public:
    /// The board's record of one pick that can still be undone.
    struct UndoInfo {
        int insertIndex = 0;  ///< the tile's index in Tiles when it was removed
        int tileId = 0;
        int provideMechId = 0;
        GridPoint destVisualPos;  ///< where the tile was drawn when it left
    };

    void Load(BaseLevel& level) override;
    int TryPostLoad(BaseLevel& level) override;
    void Dispose() override {}

    int VariationCount() const { return _variationCount; }
    bool CustomVariationsMode() const { return _customVariationsMode; }
    /// The board tiles in stacking order: a tile lies above every tile before it.
    const MjTileList& Tiles() const { return _tiles; }
    bool BoardIsEmpty() const { return _tiles.empty(); }
    /// Whether the tile lies on the board now (on a stack or extra stack included).
    bool HasTile(const MjTile& tile) const;
    bool UndoInProgress() const { return _undoInProgress; }

    /// Places a provider's tile during post-load, without covering or events.
    Core::Shared<MjTile> AddTileByPostLoad(IMjBoardTileProvideMech& provideMech, int tileId, GridPoint logicalPos,
                                           GridPoint visualPos, int layerIndex);

    /// Recomputes the covering of every tile of `tiles` from the tiles after it in the list;
    /// changed tiles are appended to `outputChangeList` when one is given.
    static void UpdateTilesCoverStates(const MjTileList& tiles, bool suppressEvents,
                                       MjTileList* outputChangeList = nullptr);

    /// Takes a picked tile off the board, keeping what an undo needs.
    void RemoveTile(MjTile& tile);
    /// Puts a tile on top of all others, in layer too, and flies it to its place.
    void ReceiveTile(IMjBoardTileProvideMech& provideMech, MjTile& tile, GridPoint logicalPos, GridPoint visualPos);
    /// Puts the tile of the latest pick back (the bar has given it up already).
    void UndoRemoveTile();
    void ClearUndoPickTileFromBoardData();
    /// Ends an undo flight that the shuffle boost stopped.
    void BreakUndoProcess();
    void RefreshTilesAfterShuffle();

private:
    void UpdateAllCoverStates(bool suppressEvents, MjTileList* outputChangeList = nullptr);
    Core::Ref<IMjBoardTileProvideMech> ProviderOf(const MjTile& tile) const;
    Core::Ref<IMjBoardTileProvideMech> ProviderById(int mechId) const;
    /// One layer above every board tile that `tile` lies on, 0 when it lies on none.
    int LayerAboveTilesUnder(const MjTile& tile) const;
    void OnReceivedTileLanded(MjTile& tile);
    void OnUndoneTileLanded(MjTile& tile);

    int _variationCount = 0;
    bool _customVariationsMode = false;
    MjTileList _tiles;
    std::vector<Core::Ref<IMjBoardTileProvideMech>> _tileProvideMechs;
    Core::InsertionMap<int, Core::Ref<IMjBoardTileProvideMech>> _tileProvideMechsByTileId;
    std::vector<UndoInfo> _undoInfos;
    MjTileList _undoCoveringChangeList;
    bool _undoInProgress = false;
};

}  // namespace Quorlin::Engines
