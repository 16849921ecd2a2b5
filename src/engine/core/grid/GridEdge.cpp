/*
 * Builds unit edges from two nodes or two cells in either order, reducing them to one start node
 * and an orientation, so equal edges compare equal.
 */
#include "engine/core/grid/GridEdge.h"

#include <fmt/format.h>

#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridOrient.h"

namespace Quorlin::Engines {

// Expects nodes one step apart and does not check it. Nodes (2, 4) and (2, 3) give the horizontal
// edge at (2, 3).
GridEdge::GridEdge(GridNode node1, GridNode node2) : isVertical(node1.col == node2.col) {
    const GridNode start = (node1.row < node2.row || node1.col < node2.col) ? node1 : node2;
    row = start.row;
    col = start.col;
}

// Cells (2, 3) and (2, 4) give the vertical edge at (2, 4).
GridEdge::GridEdge(GridCell adjCell1, GridCell adjCell2) : isVertical(adjCell1.row == adjCell2.row) {
    const GridCell place = (adjCell1.col < adjCell2.col || adjCell1.row < adjCell2.row) ? adjCell2 : adjCell1;
    row = place.row;
    col = place.col;
}

const GridOrient& GridEdge::Orient() const { return isVertical ? GridOrient::VER : GridOrient::HOR; }

GridPoint GridEdge::CenterPoint() const {
    return isVertical ? GridPoint(static_cast<float>(row) + 0.5f, static_cast<float>(col))
                      : GridPoint(static_cast<float>(row), static_cast<float>(col) + 0.5f);
}

// Moves the start node only; the orientation stays.
GridEdge GridEdge::GetNextEdge(const GridDir& dir) const { return *this + dir.vector; }

std::string GridEdge::ToString() const { return fmt::format("({},{};{})", row, col, Orient().name); }

}  // namespace Quorlin::Engines
