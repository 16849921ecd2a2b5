/*
 * Works on a rectangle stored as its top-left position plus row and column counts: it builds one,
 * tests what it contains, and lists or numbers its cells and edges. Cells use half-open ranges,
 * while nodes include the far border, because n cells in a line have n + 1 border lines. The index
 * methods number elements in the same order as Cells() and Edges() list them, so both sides must
 * change together.
 */
#include "engine/core/grid/GridRect.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/grid/GridRectF.h"

namespace Quorlin::Engines {

// The nodes are opposite corners in any order; (3, 1) and (1, 4) give 2 rows and 3 columns
// starting at (1, 1).
GridRect::GridRect(GridNode node1, GridNode node2)
    : GridRect(std::min(node1.row, node2.row), std::min(node1.col, node2.col), std::abs(node1.row - node2.row),
               std::abs(node1.col - node2.col)) {}

// Both cells belong to the rectangle, hence the + 1: cells (1, 1) and (3, 4) span 3 rows and 4
// columns.
GridRect::GridRect(GridCell cell1, GridCell cell2)
    : GridRect(std::min(cell1.row, cell2.row), std::min(cell1.col, cell2.col), std::abs(cell1.row - cell2.row) + 1,
               std::abs(cell1.col - cell2.col) + 1) {}

// The smallest rectangle that covers both. The edge starts at its upper or left node, so the
// minimum needs only the start and the maximum only the end. The horizontal edge (2, 3) with node
// (0, 5) gives position (0, 3) and size 2x2.
GridRect::GridRect(GridEdge edge, GridNode node) {
    const GridNode end = edge.Node2();
    row = std::min(node.row, edge.row);
    col = std::min(node.col, edge.col);
    rowCount = std::max(end.row, node.row) - row;
    colCount = std::max(end.col, node.col) - col;
}

// Borders are grid lines, so the bottom row and right column lie just past the last cells. Borders
// in reverse order give negative counts; nothing checks this.
GridRect GridRect::FromBorders(int topRow, int leftCol, int bottomRow, int rightCol) {
    return {topRow, leftCol, bottomRow - topRow, rightCol - leftCol};
}

GridPoint GridRect::CenterPoint() const {
    return {static_cast<float>(row) + static_cast<float>(rowCount) * 0.5f,
            static_cast<float>(col) + static_cast<float>(colCount) * 0.5f};
}

bool GridRect::HasCell(const GridCell& cell) const {
    return row <= cell.row && cell.row < row + rowCount && col <= cell.col && cell.col < col + colCount;
}

// The far border counts, so a 2x3 rectangle has 3x4 nodes.
bool GridRect::HasNode(const GridNode& node) const {
    return row <= node.row && node.row <= row + rowCount && col <= node.col && node.col <= col + colCount;
}

bool GridRect::HasEdge(const GridEdge& edge) const {
    // A vertical edge covers one row, so its row is bounded like a cell's, while its column may
    // lie on the right border. Horizontal edges swap the two rules.
    if (edge.isVertical)
        return row <= edge.row && edge.row < row + rowCount && col <= edge.col && edge.col <= col + colCount;
    return row <= edge.row && edge.row <= row + rowCount && col <= edge.col && edge.col < col + colCount;
}

// Inner edges have a cell of the rectangle on both sides.
bool GridRect::HasInnerEdge(const GridEdge& edge) const { return HasCell(edge.AdjCell1()) && HasCell(edge.AdjCell2()); }

// Exactly one side inside means the edge lies on the border; both or neither gives false.
bool GridRect::HasBoundEdge(const GridEdge& edge) const { return HasCell(edge.AdjCell1()) != HasCell(edge.AdjCell2()); }

bool GridRect::HasBoundCell(const GridCell& cell) const {
    if (rowCount == 0 || colCount == 0 || !HasCell(cell)) return false;
    // In a rectangle one row high or one column wide, every cell passes.
    return cell.row == row || cell.row == row + rowCount - 1 || cell.col == col || cell.col == col + colCount - 1;
}

bool GridRect::HasCornerCell(const GridCell& cell) const {
    const auto corners = CornerCells();
    return std::find(corners.begin(), corners.end(), cell) != corners.end();
}

// The tests run in order, so where corners coincide the first match decides. A cell that is no
// corner gives GridCell::ZERO instead of an error.
GridCell GridRect::GetOppositeCornerCell(const GridCell& cornerCell) const {
    if (cornerCell == TopLeftCell()) return BottomRightCell();
    if (cornerCell == TopRightCell()) return BottomLeftCell();
    if (cornerCell == BottomLeftCell()) return TopRightCell();
    if (cornerCell == BottomRightCell()) return TopLeftCell();
    return GridCell::ZERO;
}

GridCell GridRect::GetCellByIndex(int index) const {
    // Guards the division below. The index itself is not checked against the cell count.
    if (colCount <= 0) throw std::out_of_range("cell index of a rectangle without columns");
    // With 3 columns starting at (1, 1), index 4 is one full row plus 1, cell (2, 2).
    return {row + index / colCount, col + index % colCount};
}

// Inverse of GetCellByIndex for cells inside; a cell outside is not rejected and yields a number
// that may belong to another cell.
int GridRect::IndexOfCell(const GridCell& cell) const { return (cell.row - row) * colCount + (cell.col - col); }

// Clamps each axis on its own. With a count of 0 the upper bound falls below the start, and the
// outer max brings the result back to row or col.
GridCell GridRect::GetNearestInnerCell(const GridCell& sourceCell) const {
    // Written out rather than std::clamp, which an empty rectangle would give reversed bounds.
    return {std::max(row, std::min(sourceCell.row, row + rowCount - 1)),
            std::max(col, std::min(sourceCell.col, col + colCount - 1))};
}

GridEdge GridRect::GetEdgeByIndex(int index) const {
    // Horizontal edges come first, on rowCount + 1 lines: a 2x3 rectangle numbers them 0 to 8 and
    // its 8 vertical edges 9 to 16.
    const int horizontalCount = colCount * (rowCount + 1);
    if (index < horizontalCount) {
        // With zero columns horizontalCount is 0, so only a negative index gets here.
        if (colCount <= 0) throw std::out_of_range("horizontal edge index of a rectangle without columns");
        return {row + index / colCount, col + index % colCount, false};
    }
    if (rowCount <= 0) throw std::out_of_range("vertical edge index of a rectangle without rows");
    // Vertical edges run down each column line in turn. In a 2x3 rectangle at (1, 1), index 12
    // leaves i = 3, the vertical edge at (2, 2).
    const int i = index - horizontalCount;
    return {row + i % rowCount, col + i / rowCount, true};
}

int GridRect::IndexOfEdge(const GridEdge& edge) const {
    if (!edge.isVertical) return (edge.row - row) * colCount + (edge.col - col);
    // The same example backwards: 9 + 1 * 2 + 1 = 12.
    return colCount * (rowCount + 1) + (edge.col - col) * rowCount + (edge.row - row);
}

std::optional<GridRect> GridRect::GetIntersection(const GridRect& otherRect) const {
    const int top = std::max(row, otherRect.row);
    const int left = std::max(col, otherRect.col);
    const int height = std::min(BottomRow(), otherRect.BottomRow()) - top;
    const int width = std::min(RightCol(), otherRect.RightCol()) - left;
    // Zero is allowed, so rectangles that merely share a border give a result with no rows or no
    // columns, whereas Intersects, with its strict tests, returns false for them.
    if (height < 0 || width < 0) return std::nullopt;
    return GridRect(top, left, height, width);
}

bool GridRect::Intersects(const GridRect& otherRect) const {
    return col < otherRect.RightCol() && otherRect.col < RightCol() && row < otherRect.BottomRow() &&
           otherRect.row < BottomRow();
}

std::vector<GridCell> GridRect::Cells() const {
    std::vector<GridCell> cells;
    // A negative count cast to size_t would become a huge reservation; the loops below simply do
    // nothing in that case.
    if (rowCount > 0 && colCount > 0)
        cells.reserve(static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(colCount));
    for (int r = row; r < row + rowCount; ++r)
        for (int c = col; c < col + colCount; ++c) cells.emplace_back(r, c);
    return cells;
}

// localRow counts from the top of the rectangle and is not checked, so a value outside gives cells
// outside.
std::vector<GridCell> GridRect::RowCells(int localRow) const {
    std::vector<GridCell> cells;
    for (int c = col; c < col + colCount; ++c) cells.emplace_back(row + localRow, c);
    return cells;
}

std::vector<GridCell> GridRect::ColCells(int localCol) const {
    std::vector<GridCell> cells;
    for (int r = row; r < row + rowCount; ++r) cells.emplace_back(r, col + localCol);
    return cells;
}

std::vector<GridNode> GridRect::Nodes() const {
    std::vector<GridNode> nodes;
    // Inclusive bounds mean that even a 0x0 rectangle yields one node.
    for (int r = row; r <= row + rowCount; ++r)
        for (int c = col; c <= col + colCount; ++c) nodes.emplace_back(r, c);
    return nodes;
}

std::vector<GridCell> GridRect::CornerCells() const {
    std::vector<GridCell> corners;
    // The size tests keep coinciding corners from being listed twice: 1x1 gives one cell, 1x3 two,
    // and 2x2 all four, clockwise from the top left.
    if (rowCount != 0 && colCount != 0) corners.push_back(TopLeftCell());
    if (colCount >= 2) corners.push_back(TopRightCell());
    if (colCount >= 2 && rowCount >= 2) corners.push_back(BottomRightCell());
    if (rowCount >= 2) corners.push_back(BottomLeftCell());
    return corners;
}

std::vector<GridCell> GridRect::BoundCells() const {
    std::vector<GridCell> cells;
    if (rowCount == 0 || colCount == 0) return cells;
    for (int c = col; c < col + colCount; ++c) cells.emplace_back(row, c);
    // A single row is already complete; without this test its cells would appear twice.
    if (rowCount > 1)
        for (int c = col; c < col + colCount; ++c) cells.emplace_back(row + rowCount - 1, c);
    // The side columns skip the first and last row, which are listed above, so a 3x3 rectangle
    // gives 3 + 3 + 1 + 1 = 8 distinct cells.
    for (int r = row + 1; r < row + rowCount - 1; ++r) cells.emplace_back(r, col);
    if (colCount > 1)
        for (int r = row + 1; r < row + rowCount - 1; ++r) cells.emplace_back(r, col + colCount - 1);
    return cells;
}

std::vector<GridEdge> GridRect::Edges() const {
    std::vector<GridEdge> edges;
    // All horizontal edges row by row, then the vertical ones column by column, the order that
    // GetEdgeByIndex relies on.
    for (int r = row; r <= row + rowCount; ++r)
        for (int c = col; c < col + colCount; ++c) edges.emplace_back(r, c, false);
    for (int c = col; c <= col + colCount; ++c)
        for (int r = row; r < row + rowCount; ++r) edges.emplace_back(r, c, true);
    return edges;
}

std::vector<GridEdge> GridRect::InnerEdges() const {
    std::vector<GridEdge> edges;
    // Starting one line in and stopping before the last leaves out the border: a 2x3 rectangle has
    // 3 horizontal and 4 vertical inner edges.
    for (int r = row + 1; r < row + rowCount; ++r)
        for (int c = col; c < col + colCount; ++c) edges.emplace_back(r, c, false);
    for (int c = col + 1; c < col + colCount; ++c)
        for (int r = row; r < row + rowCount; ++r) edges.emplace_back(r, c, true);
    return edges;
}

std::vector<GridEdge> GridRect::BoundEdges() const {
    std::vector<GridEdge> edges;
    // Opposite sides alternate, top then bottom and later left then right, so the list is not a
    // walk around the border. A 2x3 rectangle gives 10 edges, which with the 7 inner ones make the
    // 17 of Edges().
    for (int c = col; c < col + colCount; ++c) {
        edges.emplace_back(row, c, false);
        edges.emplace_back(row + rowCount, c, false);
    }
    for (int r = row; r < row + rowCount; ++r) {
        edges.emplace_back(r, col, true);
        edges.emplace_back(r, col + colCount, true);
    }
    return edges;
}

GridRect::operator GridRectF() const {
    return {static_cast<float>(row), static_cast<float>(col), static_cast<float>(rowCount),
            static_cast<float>(colCount)};
}

std::string GridRect::ToString() const { return fmt::format("({},{};{}x{})", row, col, rowCount, colCount); }

}  // namespace Quorlin::Engines
