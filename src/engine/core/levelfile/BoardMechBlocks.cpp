/*
 * Fixes the board area of the oldest block version and range-checks the sizes that newer blocks
 * give; cell numbers are turned into cells by the shared CellsOfArea.
 */
#include "engine/core/levelfile/BoardMechBlocks.h"

#include <fmt/format.h>

namespace Quorlin::Engines {

BoardMechBlockImporterV1::BoardMechBlockImporterV1() : BlockImporter(BaseMechId::BOARD) {}

GridRect BoardMechBlockImporterV1::GetBoardArea() const { return GridRect(0, 0, AREA_ROW_COUNT, AREA_COL_COUNT); }

// Version 1 data has no offset fields, so there is nothing to shift.
GridVector BoardMechBlockImporterV1::EditorCellDelta() const { return GridVector::ZERO; }

std::vector<GridCell> BoardMechBlockImporterV1::EnumerateEnabledBoardCells() const {
    return CellsOfArea(_boardArea, Data().cells, "BoardMechBlockImporterV1");
}

GridRect BoardAreaOfSize(int rowCount, int colCount) {
    // Both ends are allowed: 0 and 100 pass, -1 and 101 throw.
    auto inRange = [](int count) { return count >= 0 && count <= LevelFileLimits::MAX_BOARD_SIDE; };
    if (!inRange(rowCount) || !inRange(colCount))
        ThrowLevelFileError("BoardMechBlockImporter",
                            fmt::format("board size {}x{} is out of range!", rowCount, colCount));
    return GridRect(0, 0, rowCount, colCount);
}

}  // namespace Quorlin::Engines
