/*
 * Gives board cells their text form and a row-first ordering, both taken from the grid position
 * alone.
 */
#include "engine/core/board/BaseBoardCell.h"

#include <fmt/format.h>

namespace Quorlin::Engines {

std::string BaseBoardCell::ToString() const { return fmt::format("({},{})", _pos.row, _pos.col); }

int BaseBoardCell::CompareByRowCol(const BaseBoardCell& a, const BaseBoardCell& b) {
    return GridCell::CompareByRowCol(a._pos, b._pos);
}

}  // namespace Quorlin::Engines
