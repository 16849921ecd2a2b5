/*
 * Checks the small value types of the grid: vectors, points, cells, nodes, edges, directions and
 * orientations. Rows grow downward and columns to the right, and a cell shares its coordinates
 * with its top left node. Directions and orientations are shared constants, so the tests compare
 * their addresses, while the other types are compared by value. Failures are checked by their
 * exact message text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/M3Exception.h"
#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridEdge.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridOrient.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/grid/GridVector.h"
#include "engine/core/grid/GridVectorF.h"

namespace Quorlin::Engines {
namespace {

// Turns the outcome of a call into text, so that one EXPECT_EQ covers both the throw and its
// message. An action that returns normally gives "no error", which then shows up in the failed
// comparison.
template <class F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

TEST(GridVectorTest, ProjectionDirectionAndOrientation) {
    // On a tie the column part wins: (3,-3) keeps -3 and drops the row part.
    EXPECT_EQ(GridVector(3, -3).MaxProjectionVector(), GridVector(0, -3));
    EXPECT_EQ(GridVector(-4, 3).MaxProjectionVector(), GridVector(-4, 0));
    EXPECT_EQ(&GridVector(3, 1).MainDir(), &GridDir::DOWN);
    EXPECT_EQ(&GridVector(0, -2).MainDir(), &GridDir::LEFT);
    EXPECT_EQ(&GridVector(0, 0).MainDir(), &GridDir::ZERO);
    // A vector with both parts non-zero has no orientation. One with a zero row part is
    // horizontal.
    EXPECT_EQ(&GridVector(2, 5).Orient(), &GridOrient::NONE);
    EXPECT_EQ(&GridVector(0, 5).Orient(), &GridOrient::HOR);
    EXPECT_EQ(GridVector(3, -4).EuclideanMagnitude(), 5.0f);
    // EXPECT_EQ compares floats exactly, so the magnitude must come back limited to four decimals,
    // not as the full 1.41421.
    EXPECT_EQ(GridVectorF(1, 1).EuclideanMagnitude(), 1.4142f);
    // Division drops the fraction toward zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(GridVector(-7, 3) / 2, GridVector(-3, 1));
    EXPECT_EQ(static_cast<GridVector>(GridVectorF(-1.7f, 2.9f)), GridVector(-1, 2));
    EXPECT_EQ(GridVector(1, 2) * 0.5f, GridVectorF(0.5f, 1.0f));
}

TEST(GridPointTest, ConvertsToCellsByTruncationAndPrintsShortFloats) {
    // Truncation also sends -0.5 to row 0, so a point slightly above the grid still maps to its
    // first row.
    EXPECT_EQ(static_cast<GridCell>(GridPoint(-0.5f, 2.99f)), GridCell(0, 2));
    EXPECT_EQ(GridPoint(1.5f, 2.0f).ToString(), "(1.5;2)");
    EXPECT_EQ(GridPoint(1, 1) - GridPoint(0.5f, 3), GridVectorF(0.5f, -2));
    // Rows decide first and columns break the tie. The result is a sign, not the difference:
    // columns 5 and 2 give 1, not 3.
    EXPECT_EQ(GridPoint::CompareByRowCol({1, 5}, {1, 2}), 1);
    EXPECT_EQ(GridPoint::CompareByRowCol({0, 5}, {1, 2}), -1);
}

TEST(GridDirTest, FromToBetweenPlaces) {
    // Just the signs of the differences count for two cells: 3 rows down and 1 column right is
    // still DOWN_RIGHT.
    EXPECT_EQ(&GridDir::FromTo(GridCell(2, 2), GridCell(5, 3)), &GridDir::DOWN_RIGHT);
    EXPECT_EQ(&GridDir::FromTo(GridCell(2, 2), GridCell(2, 2)), &GridDir::ZERO);
    EXPECT_EQ(&GridDir::FromTo(GridPoint(1, 1), GridPoint(0.5f, 1)), &GridDir::UP);
    // Node (4,4) is the corner of cells (3,3), (3,4), (4,3) and (4,4). Cell (4,5) does not touch
    // it and is refused.
    EXPECT_EQ(&GridDir::FromTo(GridNode(4, 4), GridCell(4, 3)), &GridDir::DOWN_LEFT);
    EXPECT_EQ(ErrorOf([] { GridDir::FromTo(GridNode(4, 4), GridCell(4, 5)); }), "cell and node must be adjacent!");
    EXPECT_EQ(&GridDir::FromTo(GridCell(1, 1), GridNode(2, 2)), &GridDir::DOWN_RIGHT);
    // The vertical edge (1,2) is the right side of cell (1,1). The horizontal edge with the same
    // numbers is the top of cell (1,2), so it is not adjacent.
    EXPECT_EQ(&GridDir::FromTo(GridCell(1, 1), GridEdge(1, 2, true)), &GridDir::RIGHT);
    EXPECT_EQ(ErrorOf([] { GridDir::FromTo(GridCell(1, 1), GridEdge(1, 2, false)); }),
              "cell and edge must be adjacent!");
    EXPECT_EQ(&GridDir::FromTo(GridEdge(3, 5, true), GridCell(3, 4)), &GridDir::LEFT);
    EXPECT_EQ(&GridDir::FromTo(GridEdge(3, 5, false), GridCell(2, 5)), &GridDir::UP);
}

TEST(GridDirTest, IdsRotationsAndTheirOrder) {
    for (int id = 0; id <= 8; ++id) EXPECT_EQ(GridDir::FromId(id).id, id);
    // An unknown id is an error for directions, but for orientations it falls back to NONE.
    EXPECT_EQ(ErrorOf([] { GridDir::FromId(9); }), "unknown dir id");
    EXPECT_EQ(&GridOrient::FromId(9), &GridOrient::NONE);
    EXPECT_EQ(&GridDir::RIGHT.Ccw90Dir().Ccw90Dir(), &GridDir::LEFT);
    // Walks the list in 45 degree clockwise turns from RIGHT. Reordering ALL_8_DIRS breaks this,
    // and the check after the loop proves that eight turns close the circle.
    const GridDir* dir = &GridDir::RIGHT;
    for (const GridDir* expected : GridDir::ALL_8_DIRS) {
        EXPECT_EQ(dir, expected);
        dir = &dir->Cw45Dir();
    }
    EXPECT_EQ(dir, &GridDir::RIGHT);
    for (const GridDir* each : GridDir::ALL_8_DIRS) {
        EXPECT_EQ(&each->BackDir().BackDir(), each);
        EXPECT_EQ(each->BackDir().vector, -each->vector);
        EXPECT_EQ(&each->Cw90Dir(), &each->Cw45Dir().Cw45Dir());
        EXPECT_EQ(&each->Ccw45Dir().Cw45Dir(), each);
    }
    EXPECT_EQ(&GridDir::UP.Orient(), &GridOrient::VER);
    EXPECT_EQ(&GridDir::UP_LEFT.Orient(), &GridOrient::NONE);
    EXPECT_TRUE(GridDir::DOWN_LEFT.IsDiagonal());
    EXPECT_FALSE(GridDir::ZERO.IsMain());
    EXPECT_EQ(GridDir::DOWN_RIGHT.ToString(), "downRight");
}

// Two directions 90 degrees apart join into the one between them: two main ones give a diagonal,
// two diagonals a main one. Equal, opposite, zero and 45 degree pairs are refused.
TEST(GridDirTest, JoinsNeighbouringDirectionsOnly) {
    // Holds references rather than copies, because the checks below compare addresses.
    struct Case {
        const GridDir& a;
        const GridDir& b;
        const GridDir& joined;
    };
    const Case cases[] = {
        {GridDir::RIGHT, GridDir::UP, GridDir::UP_RIGHT},      {GridDir::DOWN, GridDir::LEFT, GridDir::DOWN_LEFT},
        {GridDir::LEFT, GridDir::UP, GridDir::UP_LEFT},        {GridDir::DOWN_RIGHT, GridDir::DOWN_LEFT, GridDir::DOWN},
        {GridDir::UP_LEFT, GridDir::DOWN_LEFT, GridDir::LEFT}, {GridDir::UP_RIGHT, GridDir::DOWN_RIGHT, GridDir::RIGHT},
    };
    for (const Case& c : cases) {
        // Both argument orders are tried, since the result must not depend on which direction
        // comes first.
        EXPECT_EQ(&GridDir::FromNearbyDirs(c.a, c.b), &c.joined) << c.a.ToString() << "+" << c.b.ToString();
        EXPECT_EQ(&GridDir::FromNearbyDirs(c.b, c.a), &c.joined) << c.b.ToString() << "+" << c.a.ToString();
    }
    const std::pair<const GridDir*, const GridDir*> refused[] = {
        {&GridDir::RIGHT, &GridDir::RIGHT}, {&GridDir::RIGHT, &GridDir::LEFT},         {&GridDir::ZERO, &GridDir::ZERO},
        {&GridDir::UP, &GridDir::UP_RIGHT}, {&GridDir::DOWN_RIGHT, &GridDir::UP_LEFT},
    };
    for (const auto& dirs : refused)
        EXPECT_EQ(ErrorOf([&] { GridDir::FromNearbyDirs(*dirs.first, *dirs.second); }), "invalid directions!")
            << dirs.first->ToString();
}

TEST(GridCellTest, NeighboursNodesAndEdges) {
    const GridCell cell(3, 4);
    EXPECT_EQ(cell.GetNode(GridDir::UP_RIGHT), GridNode(3, 5));
    // Nodes sit at the corners of a cell, so a main direction such as UP names none.
    EXPECT_EQ(ErrorOf([&] { cell.GetNode(GridDir::UP); }), "invalid dir");
    // The bottom edge of a cell is stored as the top edge of the cell below, hence row 4.
    EXPECT_EQ(cell.GetEdge(GridDir::DOWN), GridEdge(4, 4, false));
    EXPECT_EQ(cell.GetAdjCell(GridDir::UP_LEFT), GridCell(2, 3));
    EXPECT_EQ(cell.GetAdjCell(GridDir::ZERO), cell);
    EXPECT_TRUE(cell.IsAdjTo({3, 5}));
    // Cells that touch at a corner alone do not count as adjacent.
    EXPECT_FALSE(cell.IsAdjTo({4, 5}));
    // Horizontal alignment keeps this cell's row 3 and takes column 9 from the other.
    EXPECT_EQ(cell.GetAlignedCell({9, 9}, GridOrient::HOR), GridCell(3, 9));
    EXPECT_EQ(cell.EnumerateAroundCells()[3], GridCell(3, 3));
    // Measured along UP, row 5 lies 3 behind row 2; the columns play no part.
    EXPECT_EQ(GridCell::CompareInDir({5, 1}, {2, 7}, GridDir::UP), -3);
    EXPECT_EQ(GridNode(2, 2).GetAdjCell(GridDir::UP_RIGHT), GridCell(1, 2));
    EXPECT_EQ(GridNode(2, 2).UpEdge(), GridEdge(1, 2, true));
}

TEST(GridCellTest, AnEdgeFromAnyDirectionButAMainOneIsAnEngineErrorOfTheCell) {
    // First-error state in M3Exception outlasts a single throw. Resetting it before and after
    // keeps this message independent of other tests, and theirs of this one.
    M3Exception::ResetFirstErrorForTesting();
    EXPECT_EQ(ErrorOf([] { GridCell(1, 2).GetEdge(GridDir::DOWN_LEFT); }), "M3 Error! [(1,2)] invalid dir");
    M3Exception::ResetFirstErrorForTesting();
}

TEST(GridEdgeTest, BuiltFromCellsOrNodesInEitherOrder) {
    // Between two cells the edge takes the coordinates of the right or lower one, being its left
    // or top side. Between two nodes it takes those of the upper one here, where the edge begins.
    EXPECT_EQ(GridEdge(GridCell(3, 4), GridCell(3, 5)), GridEdge(3, 5, true));
    EXPECT_EQ(GridEdge(GridCell(3, 5), GridCell(3, 4)), GridEdge(3, 5, true));
    EXPECT_EQ(GridEdge(GridCell(4, 2), GridCell(3, 2)), GridEdge(4, 2, false));
    EXPECT_EQ(GridEdge(GridNode(2, 1), GridNode(1, 1)), GridEdge(1, 1, true));
    const GridEdge edge(1, 2, false);
    EXPECT_EQ(edge.Node2(), GridNode(1, 3));
    EXPECT_EQ(edge.AdjCell1(), GridCell(0, 2));
    EXPECT_EQ(edge.CenterPoint(), GridPoint(1, 2.5f));
    EXPECT_EQ(edge.ToString(), "(1,2;hor)");
    // Position is equal here, so the orientation alone has to change the hash.
    EXPECT_NE(GridEdge(1, 2, true).HashCode(), edge.HashCode());
}

}  // namespace
}  // namespace Quorlin::Engines
