#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <vector>
#include "engine/core/grid/GridHash.h"

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridEdge.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridVector.h"

namespace Quorlin::Engines {

struct GridRectF;

/// A rectangle of whole cells: top-left node (row, col), rowCount cells tall, colCount wide.
/// Counts are not validated.
struct GridRect {
    int row = 0;
    int col = 0;
    int rowCount = 0;
    int colCount = 0;

    static const GridRect ZERO;

    constexpr GridRect() = default;
    constexpr GridRect(int topRow, int leftCol, int rowCountValue, int colCountValue)
        : row(topRow), col(leftCol), rowCount(rowCountValue), colCount(colCountValue) {}
    constexpr GridRect(GridNode topLeftNode, int rowCountValue, int colCountValue)
        : GridRect(topLeftNode.row, topLeftNode.col, rowCountValue, colCountValue) {}
    constexpr GridRect(GridCell topLeftCell, int rowCountValue, int colCountValue)
        : GridRect(topLeftCell.row, topLeftCell.col, rowCountValue, colCountValue) {}
    /// The two nodes are opposite corners.
    GridRect(GridNode node1, GridNode node2);
    /// The smallest rectangle holding both cells.
    GridRect(GridCell cell1, GridCell cell2);
    /// Spanned by the edge's two nodes and the node.
    GridRect(GridEdge edge, GridNode node);
    /// The 1 x 1 rectangle of the cell.
    constexpr GridRect(GridCell cell) : GridRect(cell.row, cell.col, 1, 1) {}
    /// The empty rectangle at the node.
    constexpr GridRect(GridNode node) : GridRect(node.row, node.col, 0, 0) {}
    constexpr GridRect(GridEdge edge)
        : GridRect(edge.row, edge.col, edge.isVertical ? 1 : 0, edge.isVertical ? 0 : 1) {}

    /// The borders are node lines.
    static GridRect FromBorders(int topRow, int leftCol, int bottomRow, int rightCol);

    int CellCount() const { return rowCount * colCount; }
    GridPoint CenterPoint() const;
    int TopRow() const { return row; }
    int BottomRow() const { return row + rowCount; }
    int LeftCol() const { return col; }
    int RightCol() const { return col + colCount; }
    GridNode TopLeftNode() const { return {row, col}; }
    GridNode TopRightNode() const { return {row, col + colCount}; }
    GridNode BottomLeftNode() const { return {row + rowCount, col}; }
    GridNode BottomRightNode() const { return {row + rowCount, col + colCount}; }
    GridCell TopLeftCell() const { return {row, col}; }
    GridCell TopRightCell() const { return {row, col + colCount - 1}; }
    GridCell BottomLeftCell() const { return {row + rowCount - 1, col}; }
    GridCell BottomRightCell() const { return {row + rowCount - 1, col + colCount - 1}; }
    GridCell FirstCell() const { return TopLeftCell(); }
    GridCell LastCell() const { return BottomRightCell(); }
    GridCell CenterCell() const { return {row + rowCount / 2, col + colCount / 2}; }

    bool HasCell(const GridCell& cell) const;
    bool HasNode(const GridNode& node) const;
    bool HasEdge(const GridEdge& edge) const;
    bool HasInnerEdge(const GridEdge& edge) const;
    bool HasBoundEdge(const GridEdge& edge) const;
    bool HasBoundCell(const GridCell& cell) const;
    bool HasCornerCell(const GridCell& cell) const;
    /// A cell that is no corner gives (0, 0).
    GridCell GetOppositeCornerCell(const GridCell& cornerCell) const;
    /// Row-major.
    GridCell GetCellByIndex(int index) const;
    /// A cell outside still gets a number.
    int IndexOfCell(const GridCell& cell) const;
    GridCell GetNearestInnerCell(const GridCell& sourceCell) const;
    /// Horizontal edges first, then vertical ones column by column.
    GridEdge GetEdgeByIndex(int index) const;
    int IndexOfEdge(const GridEdge& edge) const;
    /// No value when the rectangles are apart; touching ones give a zero count.
    std::optional<GridRect> GetIntersection(const GridRect& otherRect) const;
    /// Strict overlap: touching rectangles do not intersect.
    bool Intersects(const GridRect& otherRect) const;

    std::vector<GridCell> Cells() const;
    std::vector<GridCell> RowCells(int localRow) const;
    std::vector<GridCell> ColCells(int localCol) const;
    std::vector<GridNode> Nodes() const;
    std::vector<GridCell> CornerCells() const;
    std::vector<GridCell> BoundCells() const;
    std::vector<GridEdge> Edges() const;
    std::vector<GridEdge> InnerEdges() const;
    std::vector<GridEdge> BoundEdges() const;

    GridRect operator+(GridVector vector) const {
        return {row + vector.deltaRow, col + vector.deltaCol, rowCount, colCount};
    }
    GridRect operator-(GridVector vector) const {
        return {row - vector.deltaRow, col - vector.deltaCol, rowCount, colCount};
    }
    /// Between the top-left nodes; counts ignored.
    GridVector operator-(const GridRect& other) const { return {row - other.row, col - other.col}; }
    operator GridRectF() const;

    constexpr bool operator==(const GridRect&) const = default;
    int HashCode() const { return row ^ HashShift(col, 6) ^ HashShift(rowCount, 12) ^ HashShift(colCount, 18); }
    std::string ToString() const;
};

inline constexpr GridRect GridRect::ZERO{0, 0, 0, 0};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridRect> {
    std::size_t operator()(const Quorlin::Engines::GridRect& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
