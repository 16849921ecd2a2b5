/*
 * Passes the hidden state of tiles from the mechanic to their views. Loading subscribes and hides
 * the tiles that start hidden; the callbacks then switch single tiles.
 */
#include "level/views/tiles/HiddenTileMechView.h"

#include "engine/rules/tiles/MjTile.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

namespace {
Core::Ref<BaseMjTileView> HiddenTileView(const Engines::MjTile& tile) {
    return MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id());
}
}  // namespace

void HiddenTileMechView::PerformLoad() {
    _mech->listener = Core::Ref<Engines::IHiddenTileMechListener>(this);
    // The third argument of SetHidden is true only for this initial state.
    for (const auto& tile : _mech->HiddenTiles()) HiddenTileView(*tile)->SetHidden(true, false, true);
}

void HiddenTileMechView::PerformClear() {
    if (_mech) _mech->listener.Reset();
}

void HiddenTileMechView::OnTileUnhided(Engines::MjTile& tile) { HiddenTileView(tile)->SetHidden(false, false, false); }

// The silent callbacks differ from the plain reveal only in passing true as the second argument.
void HiddenTileMechView::OnTileUnhidedSilently(Engines::MjTile& tile) {
    HiddenTileView(tile)->SetHidden(false, true, false);
}

void HiddenTileMechView::OnTileHidedSilently(Engines::MjTile& tile) {
    HiddenTileView(tile)->SetHidden(true, true, false);
}

}  // namespace Quorlin::Game
