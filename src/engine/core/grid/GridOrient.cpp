/*
 * Holds the three shared orientation objects and derives one from an id or from two positions. The
 * overloads for points, nodes and cells all pass their coordinates to one template, so they follow
 * the same rule.
 */
#include "engine/core/grid/GridOrient.h"

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridPoint.h"

namespace Quorlin::Engines {

// Constant-initialised, so other static initialisers may already use them.
constinit const GridOrient GridOrient::NONE{0, "none", 0, 0, &GridOrient::NONE};
// HOR and VER name each other as orthogonal, while NONE names itself, so following the link never
// meets null.
constinit const GridOrient GridOrient::HOR{1, "hor", 0, 1, &GridOrient::VER};
constinit const GridOrient GridOrient::VER{2, "ver", 1, 0, &GridOrient::HOR};

namespace {

template <class T>
const GridOrient& FromCoordinates(T row1, T col1, T row2, T col2) {
    // Exactly one coordinate must differ: (2, 3) to (2, 7) is HOR, while equal or diagonal
    // positions fall through to NONE. Floats are compared exactly.
    if (row1 == row2 && col1 != col2) return GridOrient::HOR;
    if (col1 == col2 && row1 != row2) return GridOrient::VER;
    return GridOrient::NONE;
}

}  // namespace

const GridOrient& GridOrient::FromId(int id) {
    if (id == HOR.id) return HOR;
    if (id == VER.id) return VER;
    return NONE;
}

const GridOrient& GridOrient::From(const GridPoint& point1, const GridPoint& point2) {
    return FromCoordinates(point1.row, point1.col, point2.row, point2.col);
}

const GridOrient& GridOrient::From(const GridNode& node1, const GridNode& node2) {
    return FromCoordinates(node1.row, node1.col, node2.row, node2.col);
}

const GridOrient& GridOrient::From(const GridCell& cell1, const GridCell& cell2) {
    return FromCoordinates(cell1.row, cell1.col, cell2.row, cell2.col);
}

std::vector<const GridOrient*> GridOrient::EnumerateOrients(bool includeNone) {
    // The pointers refer to the static objects, so callers must not delete them.
    std::vector<const GridOrient*> orients{&HOR, &VER};
    if (includeNone) orients.push_back(&NONE);
    return orients;
}

}  // namespace Quorlin::Engines
