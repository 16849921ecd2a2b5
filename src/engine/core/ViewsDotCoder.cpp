/*
 * Encodes which of the four cells around a node lie in an area as a number from 0 to 15.
 */
#include "engine/core/ViewsDotCoder.h"

#include <algorithm>

#include "engine/core/grid/GridNode.h"

namespace Quorlin::Engines::ViewsDotCoder {

int GetDotCodeInArea(const std::vector<GridCell>& areaCells, const GridNode& node) {
    // The order fixes the bits: up-left and down-right alone give 1 + 8 = 9.
    const GridCell around[] = {node.UpLeftCell(), node.UpRightCell(), node.DownLeftCell(), node.DownRightCell()};
    int code = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (std::find(areaCells.begin(), areaCells.end(), around[bit]) != areaCells.end()) code |= 1 << bit;
    return code;
}

}  // namespace Quorlin::Engines::ViewsDotCoder
