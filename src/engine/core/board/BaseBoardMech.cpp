/*
 * Checks a level's board record before a board is built from it, and raises the engine errors for
 * tiles whose on-board flag does not fit the requested change. The board's Load calls ReadLayout
 * first, so a refused level leaves the area and the cells as they were.
 */
#include "engine/core/board/BaseBoardMech.h"

#include <fmt/format.h>

#include "engine/core/level/BaseLevel.h"
#include "engine/core/level/BoardLevelMech.h"

namespace Quorlin::Engines {

BaseBoardMech::Layout BaseBoardMech::ReadLayout(BaseLevel& level) const {
    const BoardLevelMech* record = level.BoardMech();
    if (!record) throw M3Exception(this, "level has no board data!");
    const GridRect& area = record->Area;
    // Cells are kept in rows indexed from the area's top-left corner, which must be (0, 0).
    if (area.row != 0 || area.col != 0 || area.rowCount < 0 || area.colCount < 0)
        throw M3Exception(this, fmt::format("invalid board area {}!", area.ToString()));
    // Widened before multiplying, since 65536 by 65536 would overflow a 32-bit int; 256 by 256 is
    // exactly the limit and passes.
    if (static_cast<long long>(area.rowCount) * area.colCount > MAX_CELL_COUNT)
        throw M3Exception(this, fmt::format("board area {} is too large!", area.ToString()));
    for (const GridCell& cell : record->EnabledCells)
        if (!area.HasCell(cell))
            throw M3Exception(this, fmt::format("enabled cell {} lies outside the board area!", cell.ToString()));
    return {area, record->EnabledCells};
}

void BaseBoardMech::ThrowNotOnBoard() const { throw M3Exception(this, "tile is not on board!"); }

void BaseBoardMech::ThrowAlreadyOnBoard() const { throw M3Exception(this, "tile is already on board!"); }

}  // namespace Quorlin::Engines
