#pragma once

#include "engine/core/board/BaseBoardCell.h"

namespace Quorlin::Engines {

class Tile;

/// A saved cell of the game's board.
class BoardCellState : public BaseBoardCellState {};

/// A cell of the game's core board.
class BoardCell : public BaseBoardCellT<BoardCell, Tile> {
protected:
    void PerformSaveState(BaseBoardCellState&) override {}
    void PerformLoadState(const BaseBoardCellState&) override {}
};

}  // namespace Quorlin::Engines
