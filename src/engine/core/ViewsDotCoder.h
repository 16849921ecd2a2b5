#pragma once

#include <vector>

namespace Quorlin::Engines {

struct GridCell;
struct GridNode;

/// Border codes for views that draw the outline of an area around its nodes.
namespace ViewsDotCoder {

/// Bits of the four cells around the node that lie in the area: 1 up-left, 2 up-right,
/// 4 down-left, 8 down-right.
int GetDotCodeInArea(const std::vector<GridCell>& areaCells, const GridNode& node);

}  // namespace ViewsDotCoder
}  // namespace Quorlin::Engines
