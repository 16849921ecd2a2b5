/*
 * Checks the integer and float grid rectangles, which are written as top row, left column, row
 * count and column count. The tests build rectangles from constants and compare whole results, so
 * they fix the order of returned cells and edges as well as their content. Cells fill a half-open
 * range, while nodes and border edges also include the far side. No test shares state with
 * another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/grid/GridRect.h"
#include "engine/core/grid/GridRectF.h"

namespace Quorlin::Engines {
namespace {

using Cells = std::vector<GridCell>;

TEST(GridRectTest, BoundsAndMembership) {
    const GridRect rect(2, 3, 2, 4);
    EXPECT_EQ(rect.BottomRow(), 4);
    // Bottom and right are exclusive: 3 + 4 gives column 7, while the last cell is in column 6.
    EXPECT_EQ(rect.RightCol(), 7);
    EXPECT_EQ(rect.LastCell(), GridCell(3, 6));
    EXPECT_EQ(rect.CenterCell(), GridCell(3, 5));
    EXPECT_EQ(rect.CellCount(), 8);
    EXPECT_FALSE(rect.HasCell({4, 3}));
    EXPECT_TRUE(rect.HasNode({4, 7}));
    // The vertical edge at column 7 is the right border. The horizontal one starting there would
    // run on to column 8, outside.
    EXPECT_TRUE(rect.HasEdge({2, 7, true}));
    EXPECT_FALSE(rect.HasEdge({2, 7, false}));
    EXPECT_TRUE(rect.HasInnerEdge({3, 4, false}));
    EXPECT_TRUE(rect.HasBoundEdge({2, 3, false}));
    EXPECT_EQ(rect.ToString(), "(2,3;2x4)");
    EXPECT_EQ(rect.CenterPoint(), GridPoint(3, 5));
}

TEST(GridRectTest, BuiltFromCornersEdgesAndBorders) {
    // Cell corners are inclusive, so rows 2 to 5 make 4 rows. Node corners are lines, so the same
    // numbers make 5 - 2 = 3.
    EXPECT_EQ(GridRect(GridCell(5, 1), GridCell(2, 4)), GridRect(2, 1, 4, 4));
    EXPECT_EQ(GridRect(GridNode(5, 1), GridNode(2, 4)), GridRect(2, 1, 3, 3));
    EXPECT_EQ(GridRect(GridEdge(1, 1, true), GridNode(4, 0)), GridRect(1, 0, 3, 1));
    EXPECT_EQ(GridRect::FromBorders(1, 2, 4, 6), GridRect(1, 2, 3, 4));
    EXPECT_EQ(GridRect(GridEdge(3, 3, false)), GridRect(3, 3, 0, 1));
    EXPECT_EQ(GridRect(GridCell(3, 3)), GridRect(3, 3, 1, 1));
}

TEST(GridRectTest, CornerAndBoundCellsInTheirOrder) {
    EXPECT_EQ(GridRect(0, 0, 1, 1).CornerCells(), Cells({{0, 0}}));
    EXPECT_EQ(GridRect(0, 0, 1, 1).BoundCells(), Cells({{0, 0}}));
    EXPECT_EQ(GridRect(0, 0, 1, 3).CornerCells(), Cells({{0, 0}, {0, 2}}));
    EXPECT_EQ(GridRect(0, 0, 1, 3).BoundCells().size(), 3u);
    // Top row first, then the bottom row, then the sides of the rows between. Corners instead go
    // clockwise from the top left.
    EXPECT_EQ(GridRect(0, 0, 3, 3).BoundCells(),
              Cells({{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 2}}));
    EXPECT_EQ(GridRect(0, 0, 3, 3).CornerCells(), Cells({{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
    EXPECT_TRUE(GridRect(0, 0, 0, 3).BoundCells().empty());
    EXPECT_FALSE(GridRect(0, 0, 3, 3).HasBoundCell({1, 1}));
    EXPECT_EQ(GridRect(0, 0, 3, 3).GetOppositeCornerCell({0, 2}), GridCell(2, 0));
    // Cell (2,2) is the middle of this rectangle, not a corner, and the answer (0,0) lies outside
    // it.
    EXPECT_EQ(GridRect(1, 1, 3, 3).GetOppositeCornerCell({2, 2}), GridCell(0, 0));
}

TEST(GridRectTest, IntersectionsTouchButDoNotIntersect) {
    const GridRect a(0, 0, 2, 2);
    EXPECT_FALSE(a.Intersects(GridRect(0, 2, 2, 2)));
    // Rectangles sharing a border yield a zero-width intersection, though Intersects is false. A
    // gap of one column yields no value.
    EXPECT_EQ(a.GetIntersection(GridRect(0, 2, 2, 2)), GridRect(0, 2, 2, 0));
    EXPECT_FALSE(a.GetIntersection(GridRect(0, 3, 2, 2)).has_value());
    EXPECT_TRUE(a.Intersects(GridRect(1, 1, 2, 2)));
    EXPECT_EQ(a.GetIntersection(GridRect(1, 1, 2, 2)), GridRect(1, 1, 1, 1));
    const GridRectF f(0, 0, 2, 2);
    EXPECT_FALSE(f.Intersects(GridRectF(0, 2, 2, 2)));
    EXPECT_EQ(f.GetIntersection(GridRectF(0.5f, 0.5f, 1, 4)), GridRectF(0.5f, 0.5f, 1, 1.5f));
    EXPECT_TRUE(f.HasPoint({2, 2}));
}

TEST(GridRectTest, EdgeIndexesRunOverHorizontalThenVerticalEdges) {
    const GridRect rect(0, 0, 2, 3);
    // Three rows of 3 horizontal edges take indexes 0 to 8. The 8 vertical ones follow column by
    // column, so 11 is row 0, column 1.
    EXPECT_EQ(rect.GetEdgeByIndex(8), GridEdge(2, 2, false));
    EXPECT_EQ(rect.GetEdgeByIndex(9), GridEdge(0, 0, true));
    EXPECT_EQ(rect.GetEdgeByIndex(11), GridEdge(0, 1, true));
    const auto edges = rect.Edges();
    ASSERT_EQ(edges.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(edges[static_cast<std::size_t>(i)], rect.GetEdgeByIndex(i));
        EXPECT_EQ(rect.IndexOfEdge(rect.GetEdgeByIndex(i)), i);
    }
    EXPECT_EQ(rect.InnerEdges().size(), 7u);
    EXPECT_EQ(rect.BoundEdges().size(), 10u);
    const GridRect moved(4, 5, 2, 3);
    for (int i = 0; i < moved.CellCount(); ++i) EXPECT_EQ(moved.IndexOfCell(moved.GetCellByIndex(i)), i);
    EXPECT_EQ(moved.Cells()[4], GridCell(5, 6));
}

TEST(GridRectTest, NearestInnerCellAndEmptyRectanglesAreSafe) {
    EXPECT_EQ(GridRect(0, 0, 4, 4).GetNearestInnerCell({-3, 10}), GridCell(0, 3));
    // An empty rectangle has no inner cell, so its origin comes back.
    EXPECT_EQ(GridRect(2, 2, 0, 0).GetNearestInnerCell({5, 5}), GridCell(2, 2));
    EXPECT_THROW(GridRect(0, 0, 3, 0).GetCellByIndex(1), std::out_of_range);
    EXPECT_THROW(GridRect(0, 0, 0, 2).GetEdgeByIndex(5), std::out_of_range);
    EXPECT_TRUE(GridRect(0, 0, 0, 5).Cells().empty());
    // Each of the four numbers is truncated toward zero: -0.5 becomes 0 and 1.9 becomes 1.
    EXPECT_EQ(static_cast<GridRect>(GridRectF(-0.5f, 1.9f, 2.5f, 3.1f)), GridRect(0, 1, 2, 3));
    EXPECT_EQ(GridRectF(GridPoint(3, 1), GridPoint(1, 2)), GridRectF(1, 1, 2, 1));
}

}  // namespace
}  // namespace Quorlin::Engines
