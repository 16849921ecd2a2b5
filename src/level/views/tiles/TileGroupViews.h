#pragma once

#include "base/Ref.h"

namespace Quorlin::Engines {
class MjTile;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// What the single-tile and the tile-stack views do alike with a tile of theirs: an undo flies
/// it above the board and lands it back in its draw order; a shuffle redraws it.
struct TileGroupViews {
    static void OnUndoMovingStart(Engines::MjTile& tile, const Core::Ref<Stage::Node>& skyLayer);
    static void OnUndoMovingFinish(Engines::MjTile& tile, const Core::Ref<Stage::Node>& tilesLayer);
    static void OnChangedAfterShuffle(Engines::MjTile& tile, const Core::Ref<Stage::Node>& tilesLayer);
};

}  // namespace Quorlin::Game
