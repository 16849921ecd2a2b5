/*
 * Keeps a rectangle in float grid coordinates as a top-left corner with a height and a width.
 * Borders, corner points and centre are computed from these four fields, so writing a field
 * directly leaves nothing stale. Adding or subtracting a vector moves the corner and keeps the
 * size.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridVectorF.h"

namespace Quorlin::Engines {

// A forward declaration is enough for the cast operator below, and it keeps this header and
// GridRect.h from including each other.
struct GridRect;

/// A rectangle with float coordinates.
struct GridRectF {
    float row = 0;
    float col = 0;
    // May be negative, as the constructors taking counts store them unchecked; HasPoint then finds
    // no point inside.
    float rowCount = 0;
    float colCount = 0;

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definition follows the class.
    static const GridRectF ZERO;

    constexpr GridRectF() = default;
    constexpr GridRectF(float topRow, float leftCol, float rowCountValue, float colCountValue)
        : row(topRow), col(leftCol), rowCount(rowCountValue), colCount(colCountValue) {}
    constexpr GridRectF(GridPoint topLeftPoint, float rowCountValue, float colCountValue)
        : GridRectF(topLeftPoint.row, topLeftPoint.col, rowCountValue, colCountValue) {}
    /// Per axis from the smaller coordinate, the count the absolute difference.
    GridRectF(GridPoint point1, GridPoint point2);

    // Borders 1, 2, 4, 7 give row 1, col 2, height 3 and width 5; swapped borders give negative
    // counts.
    static GridRectF FromBorders(float topRow, float leftCol, float bottomRow, float rightCol);

    GridPoint CenterPoint() const;
    float TopRow() const { return row; }
    float BottomRow() const { return row + rowCount; }
    float LeftCol() const { return col; }
    float RightCol() const { return col + colCount; }
    GridPoint TopLeftPoint() const { return {row, col}; }
    GridPoint TopRightPoint() const { return {row, col + colCount}; }
    GridPoint BottomLeftPoint() const { return {row + rowCount, col}; }
    GridPoint BottomRightPoint() const { return {row + rowCount, col + colCount}; }
    /// Closed on all four sides.
    bool HasPoint(const GridPoint& point) const;
    std::optional<GridRectF> GetIntersection(const GridRectF& otherRect) const;
    // Strict on all sides, so it is false for touching rectangles although GetIntersection returns
    // a value for them.
    bool Intersects(const GridRectF& otherRect) const;

    GridRectF operator+(GridVectorF vector) const {
        return {row + vector.deltaRow, col + vector.deltaCol, rowCount, colCount};
    }
    GridRectF operator-(GridVectorF vector) const {
        return {row - vector.deltaRow, col - vector.deltaCol, rowCount, colCount};
    }
    // The displacement from the other top-left corner to this one; sizes play no part.
    GridVectorF operator-(const GridRectF& other) const { return {row - other.row, col - other.col}; }
    /// Each value truncated toward zero.
    explicit operator GridRect() const;

    // Compares the four floats exactly, without tolerance, so results of different roundings can
    // differ.
    constexpr bool operator==(const GridRectF&) const = default;
    int HashCode() const;
    std::string ToString() const;
};

inline constexpr GridRectF GridRectF::ZERO{0, 0, 0, 0};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::GridRectF> {
    std::size_t operator()(const Quorlin::Engines::GridRectF& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
