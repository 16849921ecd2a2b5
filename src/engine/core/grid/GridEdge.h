#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/grid/GridHash.h"

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridVector.h"

namespace Quorlin::Engines {

class GridDir;
class GridOrient;

/// The unit segment that starts at node (row, col) and runs one step down (vertical) or one
/// step right (horizontal).
struct GridEdge {
    int row = 0;
    int col = 0;
    bool isVertical = false;

    constexpr GridEdge() = default;
    constexpr GridEdge(int topRow, int leftCol, bool isVerticalValue)
        : row(topRow), col(leftCol), isVertical(isVerticalValue) {}
    constexpr GridEdge(GridNode topLeftNode, bool isVerticalValue)
        : row(topLeftNode.row), col(topLeftNode.col), isVertical(isVerticalValue) {}
    /// Starts at the upper or left node; vertical when both share a column.
    GridEdge(GridNode node1, GridNode node2);
    /// The edge between two cells, at the lower or right one; vertical when both share a row.
    GridEdge(GridCell adjCell1, GridCell adjCell2);

    constexpr GridNode Node1() const { return {row, col}; }
    constexpr GridNode Node2() const { return isVertical ? GridNode(row + 1, col) : GridNode(row, col + 1); }
    /// The cell left of a vertical edge or above a horizontal one.
    constexpr GridCell AdjCell1() const { return isVertical ? GridCell(row, col - 1) : GridCell(row - 1, col); }
    /// The cell right of a vertical edge or below a horizontal one.
    constexpr GridCell AdjCell2() const { return {row, col}; }
    const GridOrient& Orient() const;
    GridPoint CenterPoint() const;
    GridEdge GetNextEdge(const GridDir& dir) const;

    constexpr GridEdge operator+(GridVector vector) const {
        return {row + vector.deltaRow, col + vector.deltaCol, isVertical};
    }
    constexpr GridEdge operator-(GridVector vector) const {
        return {row - vector.deltaRow, col - vector.deltaCol, isVertical};
    }
    /// Between the start nodes; the orientations are not compared.
    constexpr GridVector operator-(GridEdge other) const { return {row - other.row, col - other.col}; }

    constexpr bool operator==(const GridEdge&) const = default;
    int HashCode() const { return (HashShift(row, 1) | (isVertical ? 1 : 0)) ^ HashShift(col, 7); }
    std::string ToString() const;
};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridEdge> {
    std::size_t operator()(const Quorlin::Engines::GridEdge& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
