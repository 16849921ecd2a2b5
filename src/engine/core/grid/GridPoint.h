#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/grid/GridVectorF.h"

namespace Quorlin::Engines {

struct GridCell;

/// A continuous position on the grid: (row, col) in cell units, rows growing downward.
struct GridPoint {
    float row = 0;
    float col = 0;

    static const GridPoint ZERO;

    constexpr GridPoint() = default;
    constexpr GridPoint(float rowValue, float colValue) : row(rowValue), col(colValue) {}

    constexpr GridVectorF operator-(GridPoint other) const { return {row - other.row, col - other.col}; }
    constexpr GridPoint operator+(GridVectorF vector) const { return {row + vector.deltaRow, col + vector.deltaCol}; }
    constexpr GridPoint operator-(GridVectorF vector) const { return {row - vector.deltaRow, col - vector.deltaCol}; }
    /// Each coordinate truncated toward zero: (-0.5, 2.99) gives (0, 2).
    explicit operator GridCell() const;

    /// -1, 0 or 1 by row, then by column.
    static int CompareByRowCol(const GridPoint& a, const GridPoint& b);

    constexpr bool operator==(const GridPoint&) const = default;
    int HashCode() const;
    std::string ToString() const;
};

inline constexpr GridPoint GridPoint::ZERO{0, 0};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridPoint> {
    std::size_t operator()(const Quorlin::Engines::GridPoint& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
