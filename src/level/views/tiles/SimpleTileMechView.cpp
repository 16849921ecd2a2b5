/*
 * Makes a SimpleTileView for each tile it is asked for and answers with the id of the simple tile
 * mechanic.
 */
#include "level/views/tiles/SimpleTileMechView.h"

#include "engine/rules/MechId.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

int SimpleTileMechView::MechId() const { return Engines::MechId::SIMPLE_TILE; }

Core::Shared<BaseMjTileView> SimpleTileMechView::CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer) {
    return Core::MakeShared<SimpleTileView>(tile, std::move(layer));
}

}  // namespace Quorlin::Game
