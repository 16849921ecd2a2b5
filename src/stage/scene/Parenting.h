#pragma once

#include <cstdint>

namespace Quorlin::Stage {

/// Changes whenever a node moves under another parent (or out to its scene's roots), so that work
/// that follows the tree's shape can tell that the shape is as it was. A change of sibling order
/// leaves it alone.
std::uint64_t ParentingVersion();

}  // namespace Quorlin::Stage
