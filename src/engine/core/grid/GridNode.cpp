/*
 * Steps from a node to its neighbouring nodes, cells and edges by adding small offsets to its row
 * and column.
 */
#include "engine/core/grid/GridNode.h"

#include <fmt/format.h>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridEdge.h"

namespace Quorlin::Engines {

GridNode GridNode::GetNextNode(const GridDir& dir) const { return *this + dir.vector; }

bool GridNode::IsNextTo(const GridNode& otherNode) const {
    // Exactly one step along one axis: the node itself and diagonal neighbours give false.
    return (row == otherNode.row && std::abs(col - otherNode.col) == 1) ||
           (col == otherNode.col && std::abs(row - otherNode.row) == 1);
}

GridCell GridNode::GetAdjCell(const GridDir& dir) const {
    // Directions are shared objects, so these comparisons test identity.
    if (dir == GridDir::DOWN_RIGHT) return DownRightCell();
    if (dir == GridDir::DOWN_LEFT) return DownLeftCell();
    if (dir == GridDir::UP_LEFT) return UpLeftCell();
    if (dir == GridDir::UP_RIGHT) return UpRightCell();
    throw std::invalid_argument("invalid dir");
}

// Edges are stored by their upper or left node, so the left and up edges start one step away from
// this node.
GridEdge GridNode::LeftEdge() const { return {row, col - 1, false}; }
GridEdge GridNode::RightEdge() const { return {row, col, false}; }
GridEdge GridNode::UpEdge() const { return {row - 1, col, true}; }
GridEdge GridNode::DownEdge() const { return {row, col, true}; }

std::string GridNode::ToString() const { return fmt::format("({},{})", row, col); }

}  // namespace Quorlin::Engines
