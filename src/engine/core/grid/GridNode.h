/*
 * Represents a grid corner as a small value type whose neighbours are computed from its
 * coordinates on request. Whole-step vectors keep the result a node, while fractional vectors
 * first turn it into a GridPoint. Equality and the hash both rest on the row and column, which
 * lets nodes serve as keys in unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/grid/GridHash.h"

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridVector.h"
#include "engine/core/grid/GridVectorF.h"

namespace Quorlin::Engines {

class GridDir;
// Only declared here because GridEdge.h includes this header; including it back would make a
// cycle.
struct GridEdge;

/// A corner point of the grid where row line r meets column line c.
struct GridNode {
    int row = 0;
    int col = 0;

    // The type is still incomplete at this place, so the constant gets its value after the class.
    static const GridNode ZERO;

    constexpr GridNode() = default;
    constexpr GridNode(int rowValue, int colValue) : row(rowValue), col(colValue) {}

    constexpr GridNode LeftNode() const { return {row, col - 1}; }
    constexpr GridNode RightNode() const { return {row, col + 1}; }
    constexpr GridNode UpNode() const { return {row - 1, col}; }
    constexpr GridNode DownNode() const { return {row + 1, col}; }
    GridNode GetNextNode(const GridDir& dir) const;
    bool IsNextTo(const GridNode& otherNode) const;

    // The cell below and right of a node has the node's own coordinates, so the other three
    // subtract 1 from the row, the column or both.
    constexpr GridCell UpLeftCell() const { return {row - 1, col - 1}; }
    constexpr GridCell UpRightCell() const { return {row - 1, col}; }
    constexpr GridCell DownLeftCell() const { return {row, col - 1}; }
    constexpr GridCell DownRightCell() const { return {row, col}; }
    /// Diagonal directions only; any other fails with "invalid dir".
    GridCell GetAdjCell(const GridDir& dir) const;

    GridEdge LeftEdge() const;
    GridEdge RightEdge() const;
    GridEdge UpEdge() const;
    GridEdge DownEdge() const;

    constexpr GridNode operator+(GridVector vector) const { return {row + vector.deltaRow, col + vector.deltaCol}; }
    constexpr GridNode operator-(GridVector vector) const { return {row - vector.deltaRow, col - vector.deltaCol}; }
    constexpr GridVector operator-(GridNode other) const { return {row - other.row, col - other.col}; }
    GridPoint operator+(GridVectorF vector) const { return GridPoint(*this) + vector; }
    GridPoint operator-(GridVectorF vector) const { return GridPoint(*this) - vector; }
    // Implicit, so a node can be passed where a GridPoint is expected; large coordinates are
    // rounded to the nearest float.
    constexpr operator GridPoint() const { return {static_cast<float>(row), static_cast<float>(col)}; }

    constexpr bool operator==(const GridNode&) const = default;
    // Node (1, 2) gives 1 ^ 128 = 129. Rows 0 to 63 stay clear of the shifted column bits.
    int HashCode() const { return row ^ HashShift(col, 6); }
    std::string ToString() const;
};

inline constexpr GridNode GridNode::ZERO{0, 0};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridNode> {
    // Equal nodes give equal hashes, as unordered containers require; a negative code simply wraps
    // to a large value.
    std::size_t operator()(const Quorlin::Engines::GridNode& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
