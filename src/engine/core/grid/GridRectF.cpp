/*
 * Builds, intersects, hashes and prints float rectangles stored as a top-left corner plus counts,
 * so the far borders are added up on each use. GetIntersection accepts rectangles that merely
 * touch, while Intersects demands real overlap.
 */
#include "engine/core/grid/GridRectF.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/M3Math.h"
#include "engine/core/grid/GridRect.h"

namespace Quorlin::Engines {

GridRectF::GridRectF(GridPoint point1, GridPoint point2) {
    // The sign of each delta picks the smaller coordinate: (5, 1) and (2, 4) give delta (-3, 3),
    // hence row 2, col 1 and counts 3 and 3.
    const GridVectorF delta = point2 - point1;
    row = delta.deltaRow >= 0 ? point1.row : point2.row;
    col = delta.deltaCol >= 0 ? point1.col : point2.col;
    rowCount = M3Math::Abs(delta.deltaRow);
    colCount = M3Math::Abs(delta.deltaCol);
}

GridRectF GridRectF::FromBorders(float topRow, float leftCol, float bottomRow, float rightCol) {
    return {topRow, leftCol, bottomRow - topRow, rightCol - leftCol};
}

GridPoint GridRectF::CenterPoint() const { return {row + rowCount * 0.5f, col + colCount * 0.5f}; }

bool GridRectF::HasPoint(const GridPoint& point) const {
    return row <= point.row && point.row <= row + rowCount && col <= point.col && point.col <= col + colCount;
}

std::optional<GridRectF> GridRectF::GetIntersection(const GridRectF& otherRect) const {
    const float top = std::max(row, otherRect.row);
    const float left = std::max(col, otherRect.col);
    const float height = std::min(BottomRow(), otherRect.BottomRow()) - top;
    const float width = std::min(RightCol(), otherRect.RightCol()) - left;
    // A zero passes, so rows 0 to 2 and 2 to 5 give height 0, and only a real gap yields no value.
    if (height < 0 || width < 0) return std::nullopt;
    return GridRectF(top, left, height, width);
}

bool GridRectF::Intersects(const GridRectF& otherRect) const {
    return col < otherRect.RightCol() && otherRect.col < RightCol() && row < otherRect.BottomRow() &&
           otherRect.row < BottomRow();
}

GridRectF::operator GridRect() const {
    // Counts are truncated apart from the corner, so the far border can move: row 0.6 with
    // rowCount 1.6 ends at 2.2, but becomes row 0, count 1, ending at 1.
    return {static_cast<int>(row), static_cast<int>(col), static_cast<int>(rowCount), static_cast<int>(colCount)};
}

int GridRectF::HashCode() const {
    const std::hash<float> hash;
    // 0.0 and -0.0 compare equal and std::hash gives them one value, which keeps the code in step
    // with operator==.
    return static_cast<int>(hash(row) ^ (hash(col) << 6) ^ (hash(rowCount) << 12) ^ (hash(colCount) << 18));
}

std::string GridRectF::ToString() const { return fmt::format("({};{};{}x{})", row, col, rowCount, colCount); }

}  // namespace Quorlin::Engines
