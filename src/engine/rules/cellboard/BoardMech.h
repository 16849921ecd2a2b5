#pragma once

#include "engine/core/board/BaseBoardMech.h"
#include "engine/rules/cellboard/BoardCell.h"
#include "engine/rules/cellboard/Tile.h"

namespace Quorlin::Engines {

/// The game's core board, the one the registry makes.
class BoardMech : public BaseBoardMechT<BoardCell, Tile> {
public:
    Core::Shared<BaseBoardCellState> CreateCellState() const override { return Core::MakeShared<BoardCellState>(); }

protected:
    Core::Shared<BoardCell> CreateCell(GridCell) override { return Core::MakeShared<BoardCell>(); }
};

}  // namespace Quorlin::Engines
