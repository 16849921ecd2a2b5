#pragma once

#include "engine/core/board/BaseTile.h"

namespace Quorlin::Engines {

class BoardCell;

/// The game's core tile class; the game's own tiles live on the mahjong board instead.
class Tile : public BaseTileT<Tile, BoardCell> {};

}  // namespace Quorlin::Engines
