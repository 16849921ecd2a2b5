#include "engine/rules/levelfile/HalfStepPoint.h"

#include "engine/core/grid/GridPoint.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"

namespace Quorlin::Engines {

namespace {
// The fine grid of tile positions has two points per cell of the mahjong board's fixed area.
constexpr int FINE_GRID_COLUMNS = MjBoardMechDescriptor::BOARD_AREA.colCount * 2;
constexpr float HALF_STEP = 0.5f;
}  // namespace

GridPoint HalfStepPoint(int number) {
    const int row = number / FINE_GRID_COLUMNS;
    const int column = number % FINE_GRID_COLUMNS;
    return GridPoint(static_cast<float>(row) * HALF_STEP, static_cast<float>(column) * HALF_STEP);
}

}  // namespace Quorlin::Engines
