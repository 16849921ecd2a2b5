/*
 * Raises level-file errors as M3Exception and turns a block's cell numbers into grid cells,
 * throwing at the first number outside the area.
 */
#include "engine/core/levelfile/LevelFileErrors.h"

#include <fmt/format.h>

#include "engine/core/M3Exception.h"
#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridRect.h"

namespace Quorlin::Engines {

void ThrowLevelFileError(std::string_view sender, const std::string& message, int code) {
    throw M3Exception(std::string(sender), message, std::string(), code);
}

std::vector<GridCell> CellsOfArea(const GridRect& area, const std::vector<int>& numbers, std::string_view sender) {
    // Widened before multiplying so that large sides cannot overflow int. For 9x11 the count is
    // 99: numbers 0 to 98 pass and 99 throws.
    const long long cellCount = static_cast<long long>(area.rowCount) * area.colCount;
    std::vector<GridCell> cells;
    cells.reserve(numbers.size());
    for (int number : numbers) {
        if (number < 0 || number >= cellCount)
            ThrowLevelFileError(sender, fmt::format("cell number {} lies outside the board area ({},{};{}x{})!", number,
                                                    area.row, area.col, area.rowCount, area.colCount));
        // Order and duplicates are kept as given.
        cells.push_back(area.GetCellByIndex(number));
    }
    return cells;
}

}  // namespace Quorlin::Engines
