/*
 * Works out a cell's corners, sides and neighbours by whole steps from its row and column, rows
 * growing downwards and columns to the right. Two cells that share a corner or side get the same
 * coordinates for it. No board bounds are applied, so results may be negative or off the board,
 * and callers have to check them.
 */
#include "engine/core/grid/GridCell.h"

#include <fmt/format.h>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/M3Exception.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridEdge.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridOrient.h"

namespace Quorlin::Engines {

GridNode GridCell::TopLeftNode() const { return {row, col}; }
GridNode GridCell::TopRightNode() const { return {row, col + 1}; }
GridNode GridCell::BottomLeftNode() const { return {row + 1, col}; }
GridNode GridCell::BottomRightNode() const { return {row + 1, col + 1}; }

std::array<GridNode, 4> GridCell::EnumerateNodes() const {
    return {TopLeftNode(), TopRightNode(), BottomLeftNode(), BottomRightNode()};
}

GridNode GridCell::GetNode(const GridDir& dir) const {
    if (dir == GridDir::DOWN_RIGHT) return BottomRightNode();
    if (dir == GridDir::DOWN_LEFT) return BottomLeftNode();
    if (dir == GridDir::UP_LEFT) return TopLeftNode();
    if (dir == GridDir::UP_RIGHT) return TopRightNode();
    throw std::invalid_argument("invalid dir");
}

bool GridCell::HasNode(const GridNode& node) const {
    // Cell (2, 3) has the nodes in rows 2 and 3 and columns 3 and 4.
    return (node.row == row || node.row == row + 1) && (node.col == col || node.col == col + 1);
}

// The flag is true for vertical edges: the right edge of (2, 3) is {2, 4, true}, also the left
// edge of (2, 4).
GridEdge GridCell::LeftEdge() const { return {row, col, true}; }
GridEdge GridCell::RightEdge() const { return {row, col + 1, true}; }
GridEdge GridCell::TopEdge() const { return {row, col, false}; }
GridEdge GridCell::BottomEdge() const { return {row + 1, col, false}; }

std::array<GridEdge, 4> GridCell::EnumerateEdges() const { return {TopEdge(), LeftEdge(), RightEdge(), BottomEdge()}; }

GridEdge GridCell::GetEdge(const GridDir& dir) const {
    if (dir == GridDir::UP) return TopEdge();
    if (dir == GridDir::DOWN) return BottomEdge();
    if (dir == GridDir::LEFT) return LeftEdge();
    if (dir == GridDir::RIGHT) return RightEdge();
    throw M3Exception(this, "invalid dir");
}

// No direction is refused here, unlike in GetNode and GetEdge.
GridCell GridCell::GetAdjCell(const GridDir& dir) const { return *this + dir.vector; }

std::array<GridCell, 4> GridCell::EnumerateAdjCells() const { return {UpCell(), LeftCell(), RightCell(), DownCell()}; }

std::array<GridCell, 8> GridCell::EnumerateAroundCells() const {
    return {UpLeftCell(), UpCell(),       UpRightCell(), LeftCell(),
            RightCell(),  DownLeftCell(), DownCell(),    DownRightCell()};
}

bool GridCell::IsAdjTo(const GridCell& otherCell) const {
    // One coordinate must match and the other differ by exactly 1, so diagonal neighbours and the
    // cell itself do not count.
    return (row == otherCell.row && std::abs(col - otherCell.col) == 1) ||
           (col == otherCell.col && std::abs(row - otherCell.row) == 1);
}

GridCell GridCell::GetAlignedCell(const GridCell& sourceCell, const GridOrient& alignOrient) const {
    // For cell (2, 5) and source (7, 1), HOR keeps the row and gives (2, 1), while VER keeps the
    // column and gives (7, 5).
    if (alignOrient == GridOrient::HOR) return {row, sourceCell.col};
    if (alignOrient == GridOrient::VER) return {sourceCell.row, col};
    return *this;
}

int GridCell::CompareByRowCol(const GridCell& a, const GridCell& b) {
    // Columns decide only within a row: (1, 9) against (2, 0) gives -1.
    return a.row != b.row ? a.row - b.row : a.col - b.col;
}

int GridCell::CompareInDir(const GridCell& a, const GridCell& b, const GridDir& dir) {
    // Positive when a lies further along dir than b: with vector (0, -1), columns 2 and 5 give -1
    // * (2 - 5) = 3. Cells that differ only across that direction compare as 0.
    return dir.vector.deltaRow * (a.row - b.row) + dir.vector.deltaCol * (a.col - b.col);
}

std::string GridCell::ToString() const { return fmt::format("({},{})", row, col); }

}  // namespace Quorlin::Engines
