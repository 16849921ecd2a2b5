/*
 * Defines the nine shared direction objects, wired to each other by pointers, and finds which of
 * them leads from one grid element to another. Lookups between two cells, two nodes or two points
 * reduce the row and column differences to signs and read a 3x3 table. Lookups between a cell and
 * an edge or node compare against the neighbours of one side and throw when none matches. Results
 * are references to the shared objects, so comparing them by address works.
 */
#include "engine/core/grid/GridDir.h"

#include <stdexcept>

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridEdge.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridOrient.h"
#include "engine/core/grid/GridPoint.h"

namespace Quorlin::Engines {

// Constant-initialised with their rotation links, so nothing can see them half built.
// Links: counter-clockwise 90 and 45, clockwise 90 and 45, back (as seen on screen).
constinit const GridDir GridDir::ZERO{0, "zero", {0, 0}, {&ZERO, &ZERO, &ZERO, &ZERO, &ZERO}};
// Links must agree in both directions: UP is 90 degrees counter-clockwise from RIGHT, so RIGHT is
// the clockwise 90 link of UP. FromNearbyDirs relies on the 90 degree links.
constinit const GridDir GridDir::RIGHT{1, "right", {0, 1}, {&UP, &UP_RIGHT, &DOWN, &DOWN_RIGHT, &LEFT}};
constinit const GridDir GridDir::DOWN{2, "down", {1, 0}, {&RIGHT, &DOWN_RIGHT, &LEFT, &DOWN_LEFT, &UP}};
constinit const GridDir GridDir::LEFT{3, "left", {0, -1}, {&DOWN, &DOWN_LEFT, &UP, &UP_LEFT, &RIGHT}};
constinit const GridDir GridDir::UP{4, "up", {-1, 0}, {&LEFT, &UP_LEFT, &RIGHT, &UP_RIGHT, &DOWN}};
constinit const GridDir GridDir::DOWN_RIGHT{5, "downRight", {1, 1}, {&UP_RIGHT, &RIGHT, &DOWN_LEFT, &DOWN, &UP_LEFT}};
constinit const GridDir GridDir::DOWN_LEFT{6, "downLeft", {1, -1}, {&DOWN_RIGHT, &DOWN, &UP_LEFT, &LEFT, &UP_RIGHT}};
constinit const GridDir GridDir::UP_LEFT{7, "upLeft", {-1, -1}, {&DOWN_LEFT, &LEFT, &UP_RIGHT, &UP, &DOWN_RIGHT}};
constinit const GridDir GridDir::UP_RIGHT{8, "upRight", {-1, 1}, {&UP_LEFT, &UP, &DOWN_RIGHT, &RIGHT, &DOWN_LEFT}};

constinit const std::array<const GridDir*, 4> GridDir::MAIN_4_DIRS{&RIGHT, &DOWN, &LEFT, &UP};
constinit const std::array<const GridDir*, 4> GridDir::DIAG_4_DIRS{&DOWN_RIGHT, &DOWN_LEFT, &UP_LEFT, &UP_RIGHT};
constinit const std::array<const GridDir*, 8> GridDir::ALL_8_DIRS{&RIGHT, &DOWN_RIGHT, &DOWN, &DOWN_LEFT,
                                                                  &LEFT,  &UP_LEFT,    &UP,   &UP_RIGHT};

namespace {

constexpr const char* CELL_AND_EDGE = "cell and edge must be adjacent!";
constexpr const char* CELL_AND_NODE = "cell and node must be adjacent!";

// Used with int and float differences; a NaN fails both tests and gives 0.
template <class T>
int Sign(T value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

/// The direction of a pair of signs (row, col).
const GridDir& FromSigns(int rowSign, int colSign) {
    // Indexed by sign + 1, so (-1, 1) reads [0][2], UP_RIGHT. Nothing checks the range, so callers
    // must pass only -1, 0 or 1.
    static constexpr const GridDir* BY_SIGNS[3][3] = {
        {&GridDir::UP_LEFT, &GridDir::UP, &GridDir::UP_RIGHT},
        {&GridDir::LEFT, &GridDir::ZERO, &GridDir::RIGHT},
        {&GridDir::DOWN_LEFT, &GridDir::DOWN, &GridDir::DOWN_RIGHT},
    };
    return *BY_SIGNS[rowSign + 1][colSign + 1];
}

}  // namespace

// Zero and the diagonals are answered with NONE here; only the four main directions ask their
// vector.
const GridOrient& GridDir::Orient() const { return IsMain() ? vector.Orient() : GridOrient::NONE; }

const GridDir& GridDir::FromId(int id) {
    // The position in this table must equal the id given to each constant above.
    static constexpr const GridDir* BY_ID[] = {&ZERO,       &RIGHT,     &DOWN,    &LEFT,    &UP,
                                               &DOWN_RIGHT, &DOWN_LEFT, &UP_LEFT, &UP_RIGHT};
    if (id < 0 || id >= static_cast<int>(std::size(BY_ID))) throw std::invalid_argument("unknown dir id");
    return *BY_ID[id];
}

const GridDir& GridDir::FromTo(const GridCell& fromCell, const GridCell& toCell) {
    // Distance and angle do not matter: a target 3 rows up and 5 columns right still gives
    // UP_RIGHT. The same cell gives ZERO.
    return FromSigns(Sign(toCell.row - fromCell.row), Sign(toCell.col - fromCell.col));
}

const GridDir& GridDir::FromTo(const GridNode& fromNode, const GridNode& toNode) {
    return FromSigns(Sign(toNode.row - fromNode.row), Sign(toNode.col - fromNode.col));
}

const GridDir& GridDir::FromTo(const GridPoint& fromPoint, const GridPoint& toPoint) {
    return FromTo(fromPoint.row, fromPoint.col, toPoint.row, toPoint.col);
}

const GridDir& GridDir::FromTo(float fromRow, float fromCol, float toRow, float toCol) {
    // Without a tolerance, a tiny offset counts in full: from (0, 0) to (0.001, 5) is DOWN_RIGHT,
    // not RIGHT.
    return FromSigns(Sign(toRow - fromRow), Sign(toCol - fromCol));
}

const GridDir& GridDir::FromTo(const GridCell& fromCell, const GridEdge& toEdge) {
    // Edge equality includes the orientation, so an edge with the right place but the wrong
    // orientation does not match.
    if (toEdge == fromCell.LeftEdge()) return LEFT;
    if (toEdge == fromCell.RightEdge()) return RIGHT;
    if (toEdge == fromCell.TopEdge()) return UP;
    if (toEdge == fromCell.BottomEdge()) return DOWN;
    throw std::invalid_argument(CELL_AND_EDGE);
}

const GridDir& GridDir::FromTo(const GridEdge& fromEdge, const GridCell& toCell) {
    // For the vertical edge (2, 3), cell (2, 3) gives RIGHT and cell (2, 2) gives LEFT.
    if (toCell == fromEdge.AdjCell2()) return fromEdge.isVertical ? RIGHT : DOWN;
    if (toCell == fromEdge.AdjCell1()) return fromEdge.isVertical ? LEFT : UP;
    throw std::invalid_argument(CELL_AND_EDGE);
}

const GridDir& GridDir::FromTo(const GridCell& fromCell, const GridNode& toNode) {
    if (toNode == fromCell.TopLeftNode()) return UP_LEFT;
    if (toNode == fromCell.TopRightNode()) return UP_RIGHT;
    if (toNode == fromCell.BottomLeftNode()) return DOWN_LEFT;
    if (toNode == fromCell.BottomRightNode()) return DOWN_RIGHT;
    throw std::invalid_argument(CELL_AND_NODE);
}

const GridDir& GridDir::FromTo(const GridNode& fromNode, const GridCell& toCell) {
    // A node shares its coordinates with the cell below and to the right: around node (2, 3), cell
    // (2, 3) is DOWN_RIGHT and cell (1, 2) is UP_LEFT.
    if (toCell == fromNode.DownRightCell()) return DOWN_RIGHT;
    if (toCell == fromNode.DownLeftCell()) return DOWN_LEFT;
    if (toCell == fromNode.UpLeftCell()) return UP_LEFT;
    if (toCell == fromNode.UpRightCell()) return UP_RIGHT;
    throw std::invalid_argument(CELL_AND_NODE);
}

const GridDir& GridDir::FromNearbyDirs(const GridDir& dir1, const GridDir& dir2) {
    // ZERO links to itself, so without the first test ZERO with ZERO would pass as a quarter turn.
    const bool quarterApart = dir1 != ZERO && (dir2 == dir1.Cw90Dir() || dir2 == dir1.Ccw90Dir());
    if (!quarterApart) throw std::invalid_argument("invalid directions!");
    // RIGHT (0, 1) plus DOWN (1, 0) is (1, 1), DOWN_RIGHT. Two diagonals can add up to 2, as
    // DOWN_RIGHT plus UP_RIGHT gives (0, 2), so the sum is cut to signs before the lookup.
    const GridVector sum = dir1.vector + dir2.vector;
    return FromSigns(Sign(sum.deltaRow), Sign(sum.deltaCol));
}

}  // namespace Quorlin::Engines
