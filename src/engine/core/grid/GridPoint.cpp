/*
 * Converts continuous points to cells, orders them, hashes them and prints them.
 */
#include "engine/core/grid/GridPoint.h"

#include <fmt/format.h>

#include "engine/core/grid/GridCell.h"

namespace Quorlin::Engines {
namespace {

int Sign(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace

// Each coordinate must fit an int once truncated, since the cast is undefined otherwise.
GridPoint::operator GridCell() const { return {static_cast<int>(row), static_cast<int>(col)}; }

int GridPoint::CompareByRowCol(const GridPoint& a, const GridPoint& b) {
    const int byRow = Sign(a.row - b.row);
    // The column only breaks ties between exactly equal rows.
    return byRow != 0 ? byRow : Sign(a.col - b.col);
}

// The shift keeps swapped coordinates from always hashing alike.
int GridPoint::HashCode() const { return static_cast<int>(std::hash<float>{}(row) ^ (std::hash<float>{}(col) << 2)); }

std::string GridPoint::ToString() const { return fmt::format("({};{})", row, col); }

}  // namespace Quorlin::Engines
