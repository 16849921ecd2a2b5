/*
 * Throws level-file errors and turns the plain numbers stored in level blocks into grid cells or
 * half-step points. The first cell number out of range throws, so a caller gets the complete list
 * or none.
 */
#include "engine/rules/levelfile/LevelFileErrors.h"

#include <fmt/format.h>

#include "engine/core/M3Exception.h"
#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridRect.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"

namespace Quorlin::Engines {

namespace {
// The fine grid of tile positions has two points per cell of the mahjong board's fixed area.
constexpr int FINE_GRID_COLUMNS = MjBoardMechDescriptor::BOARD_AREA.colCount * 2;
constexpr float HALF_STEP = 0.5f;
}  // namespace

void ThrowLevelFileError(std::string_view sender, const std::string& message, int code) {
    throw M3Exception(std::string(sender), message, std::string(), code);
}

std::vector<GridCell> CellsOfArea(const GridRect& area, const std::vector<int>& numbers, std::string_view sender) {
    // Widened before multiplying, so a large area cannot overflow int and spoil the range check
    // below.
    const long long cellCount = static_cast<long long>(area.rowCount) * area.colCount;
    std::vector<GridCell> cells;
    cells.reserve(numbers.size());
    for (int number : numbers) {
        if (number < 0 || number >= cellCount)
            ThrowLevelFileError(sender, fmt::format("cell number {} lies outside the board area ({},{};{}x{})!", number,
                                                    area.row, area.col, area.rowCount, area.colCount));
        cells.push_back(area.GetCellByIndex(number));
    }
    return cells;
}

// Numbers run along a row first, and the integer division must come before the scaling.
// FINE_GRID_COLUMNS + 3 gives quotient 1 and remainder 3, hence the point (0.5, 1.5).
GridPoint HalfStepPoint(int number) {
    return GridPoint(static_cast<float>(number / FINE_GRID_COLUMNS) * HALF_STEP,
                     static_cast<float>(number % FINE_GRID_COLUMNS) * HALF_STEP);
}

}  // namespace Quorlin::Engines
