/*
 * Applies the view changes that single tiles and stacked tiles share. An undo moves the tile's
 * view to the sky layer for the flight and back to the tiles layer at the end; a shuffle rebuilds
 * what the view shows from the tile's state.
 */
#include "level/views/tiles/TileGroupViews.h"

#include "engine/rules/tiles/MjTile.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

namespace {

Core::Ref<BaseMjTileView> GroupTileView(const Engines::MjTile& tile) {
    return MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id());
}

}  // namespace

void TileGroupViews::OnUndoMovingStart(Engines::MjTile& tile, const Core::Ref<Stage::Node>& skyLayer) {
    auto view = GroupTileView(tile);
    view->SetNormalSortingOrder();
    view->ChangeParent(skyLayer);
}

void TileGroupViews::OnUndoMovingFinish(Engines::MjTile& tile, const Core::Ref<Stage::Node>& tilesLayer) {
    auto view = GroupTileView(tile);
    view->SetNormalSortingOrder();
    view->ChangeParent(tilesLayer);
}

void TileGroupViews::OnChangedAfterShuffle(Engines::MjTile& tile, const Core::Ref<Stage::Node>& tilesLayer) {
    auto view = GroupTileView(tile);
    view->SetNormalSortingOrder();
    view->ChangeParent(tilesLayer);
    // Covering follows the board's logic, visibility what can be seen: a covered tile that still
    // shows in part stays visible.
    view->SetCovering(tile.LogicalCovering(), false);
    view->SetVisible(!tile.IsVisualFullyCovered());
    view->UpdateMark();
    view->UpdateFixedPosition();
}

}  // namespace Quorlin::Game
