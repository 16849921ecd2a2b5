/*
 * Completes the stack template for its two stack types and gives those types their list operations
 * and tile positions. Tiles are matched by address, not by id or mark, so a lookup finds the very
 * object that was added.
 */
#include "engine/rules/sources/StackProvideMech.h"

#include <algorithm>

#include "engine/core/grid/GridDir.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "engine/rules/sources/ExtraTileStackMechDescriptor.h"
#include "engine/rules/sources/TileStackMech.h"
#include "engine/rules/sources/TileStackMechDescriptor.h"

namespace Quorlin::Engines {

template <class TStack, class TListener>
Core::Shared<MjTile> StackProvideMech<TStack, TListener>::TileById(int tileId) const {
    return api->GetTileById(tileId);
}

// The header only declares TileById, so its body is compiled here for each pair listed; a mech
// with another stack type needs its own line here or it fails to link.
template class StackProvideMech<TileStack, ITileStackMechListener>;
template class StackProvideMech<ExtraTileStack, IExtraTileStackMechListener>;

namespace {
template <class TList>
bool ListContains(const TList& tiles, const MjTile& tile) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const auto& each) { return each.Get() == &tile; });
}
// Removes at most one entry and keeps the order of the rest; a tile that is not in the list
// changes nothing.
template <class TList>
void ListRemove(TList& tiles, const MjTile& tile) {
    auto it = std::find_if(tiles.begin(), tiles.end(), [&](const auto& each) { return each.Get() == &tile; });
    if (it != tiles.end()) tiles.erase(it);
}
}  // namespace

void TileStack::RemoveTile(const MjTile& tile) { ListRemove(Tiles, tile); }
bool TileStack::Contains(const MjTile& tile) const { return ListContains(Tiles, tile); }
// The bottom tile stays at the base position; index 3 is moved by 0.33 of the direction vector.
GridPoint TileStack::GetEntryVisualPosByIndex(int index) const {
    return _visualPos + _dir->vector * TileStackMechDescriptor::TILE_SHIFT_COEF * static_cast<float>(index);
}

void ExtraTileStack::RemoveTile(const MjTile& tile) { ListRemove(Tiles, tile); }
bool ExtraTileStack::Contains(const MjTile& tile) const { return ListContains(Tiles, tile); }
// The result -1 lets OnProvidedTileLanded go on to the next stack.
int ExtraTileStack::IndexOf(const MjTile& tile) const {
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        if (Tiles[i].Get() == &tile) return static_cast<int>(i);
    return -1;
}
// Index 5 lies 0.3 of the up vector away from the base position.
GridPoint ExtraTileStack::GetInnerTileVisualPosByIndex(int index) const {
    return _visualPos + GridDir::UP.vector * ExtraTileStackMechDescriptor::TILE_SHIFT_COEF * static_cast<float>(index);
}

}  // namespace Quorlin::Engines
