#pragma once

#include <map>
#include <vector>

#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/IM3Updatable.h"
#include "level/views/MechView.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseMjTileView;

/// The view of the engine's board: one tile view per tile of the page, kept by tile id for every
/// other view; their draw order; the redraw of moving tiles each frame; which tile lies under a
/// point for the input view. Loads first of all views.
class MjBoardMechView : public MechViewT<Engines::MjBoardMech>, public Engines::IMjTileListener, public IM3Updatable {
public:
    static constexpr int LOADING_ORDER = -1000;
    /// Half a cell: a tile's hit box starts this far up and left of its visual centre.
    static constexpr float HIT_BOX_OFFSET = 0.5f;
    /// Differences below this count as equal when ordering tiles.
    static constexpr float ORDER_EPSILON = 0.0001f;

    static Core::Ref<MjBoardMechView> CurrentInstance();

    int LoadingOrder() const override { return LOADING_ORDER; }

    /// Throws for a tile without a view.
    Core::Ref<BaseMjTileView> GetTileViewById(int tileId) const;
    /// The tile's view, or none when the tile is not on the board.
    Core::Shared<BaseMjTileView> FindView(int tileId) const;
    /// Hands the view over to the caller (the bar's match animation disposes it later); throws
    /// for a tile without a view.
    Core::Shared<BaseMjTileView> UnlinkTileViewById(int tileId);
    void KillTileView(Engines::MjTile& tile);
    /// The tile to select at a grid point: of the uncovered tiles whose boxes hold it and that play
    /// no drop-in or reel, the one drawn over the others; or none.
    Engines::MjTile* TryGetTileForPick(Engines::GridPoint point) const;
    bool TestTileIntersectsPointVisually(const Engines::MjTile& tile, Engines::GridPoint point) const;
    /// Negative, zero or positive: which of two tiles is drawn first.
    int CompareTilesForOrder(const Engines::MjTile& a, const Engines::MjTile& b) const;

    /// The screen turned: every tile view takes its place and the board its draw order anew
    /// for `BoardView::rotatedMode`. Moving tiles follow on their next redraw.
    void FollowTurn();

    void UpdateM3() override;

    // Engines::IMjTileListener
    void OnTileMoved(Engines::MjTile& tile) override;
    void OnTileFixed(Engines::MjTile& tile) override;
    void OnTileMovingAborted(Engines::MjTile& tile) override;
    void OnTileLogicalCoveringChanged(Engines::MjTile& tile) override;
    void OnTileIsVisualFullyCoveredChanged(Engines::MjTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void RemoveFromMoving(const BaseMjTileView& view);
    /// Gives the board's tiles their draw order by layer and place; with `applyToAll` clear, a
    /// tile drawn at a special order keeps it.
    void DefineBoardOrders(bool applyToAll);
    [[noreturn]] void ThrowNotFound(int tileId) const;

    std::map<int, Core::Shared<BaseMjTileView>> _tileViewsById;
    std::map<int, Core::Ref<Engines::MjTile>> _tilesById;
    std::vector<Core::Ref<BaseMjTileView>> _movingTileViews;
    Core::Ref<Stage::Node> _tileLayer;
    bool _inJuggler = false;
};

}  // namespace Quorlin::Game
