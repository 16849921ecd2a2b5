#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/grid/GridHash.h"

#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridVector.h"

namespace Quorlin::Engines {

class GridDir;
class GridOrient;
struct GridEdge;
struct GridNode;

/// A unit cell of the grid; cell (r, c) covers the points from (r, c) to (r + 1, c + 1).
struct GridCell {
    int row = 0;
    int col = 0;

    static const GridCell ZERO;

    constexpr GridCell() = default;
    constexpr GridCell(int rowValue, int colValue) : row(rowValue), col(colValue) {}

    bool IsEven() const { return ((row + col) & 1) == 0; }
    GridPoint CenterPoint() const { return {static_cast<float>(row) + 0.5f, static_cast<float>(col) + 0.5f}; }

    GridNode TopLeftNode() const;
    GridNode TopRightNode() const;
    GridNode BottomLeftNode() const;
    GridNode BottomRightNode() const;
    /// Top-left, top-right, bottom-left, bottom-right.
    std::array<GridNode, 4> EnumerateNodes() const;
    /// Diagonal directions only; any other fails with "invalid dir".
    GridNode GetNode(const GridDir& dir) const;
    bool HasNode(const GridNode& node) const;

    GridEdge LeftEdge() const;
    GridEdge RightEdge() const;
    GridEdge TopEdge() const;
    GridEdge BottomEdge() const;
    /// Top, left, right, bottom.
    std::array<GridEdge, 4> EnumerateEdges() const;
    /// Main directions only; any other is an engine error "invalid dir" sent by the cell.
    GridEdge GetEdge(const GridDir& dir) const;

    constexpr GridCell LeftCell() const { return {row, col - 1}; }
    constexpr GridCell RightCell() const { return {row, col + 1}; }
    constexpr GridCell UpCell() const { return {row - 1, col}; }
    constexpr GridCell DownCell() const { return {row + 1, col}; }
    constexpr GridCell UpLeftCell() const { return {row - 1, col - 1}; }
    constexpr GridCell UpRightCell() const { return {row - 1, col + 1}; }
    constexpr GridCell DownLeftCell() const { return {row + 1, col - 1}; }
    constexpr GridCell DownRightCell() const { return {row + 1, col + 1}; }
    GridCell GetAdjCell(const GridDir& dir) const;
    /// Up, left, right, down.
    std::array<GridCell, 4> EnumerateAdjCells() const;
    /// The eight neighbours row by row.
    std::array<GridCell, 8> EnumerateAroundCells() const;
    bool IsAdjTo(const GridCell& otherCell) const;
    GridCell GetAlignedCell(const GridCell& sourceCell, const GridOrient& alignOrient) const;

    /// Only the sign is meaningful.
    static int CompareByRowCol(const GridCell& a, const GridCell& b);
    static int CompareInDir(const GridCell& a, const GridCell& b, const GridDir& dir);

    constexpr GridCell operator+(GridVector vector) const { return {row + vector.deltaRow, col + vector.deltaCol}; }
    constexpr GridCell operator-(GridVector vector) const { return {row - vector.deltaRow, col - vector.deltaCol}; }
    constexpr GridVector operator-(GridCell other) const { return {row - other.row, col - other.col}; }

    constexpr bool operator==(const GridCell&) const = default;
    int HashCode() const { return row ^ HashShift(col, 6); }
    std::string ToString() const;
};

inline constexpr GridCell GridCell::ZERO{0, 0};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridCell> {
    std::size_t operator()(const Quorlin::Engines::GridCell& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
