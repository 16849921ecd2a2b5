#pragma once

#include <iterator>
#include <vector>

#include "base/Ref.h"
#include "engine/core/M3CountRelation.h"
#include "engine/core/board/BaseTile.h"

namespace Quorlin::Engines {

/// What mechs use to copy themselves into a round state and back. Tiles are saved as the
/// states made for them in the running save, and loaded as the tiles made again from those
/// states in the running load.
namespace StateTool {

/// Copies a list or a set of values.
template <class Container>
void SaveValues(const Container& source, Container& target) {
    target = source;
}
template <class Container>
void LoadValues(const Container& source, Container& target) {
    target = source;
}

/// The state made for the tile in the running save; null for no tile.
inline Core::Shared<BaseTileState> SaveTile(const BaseTile* tile) { return tile ? tile->tempState : nullptr; }

template <class TileCollection>
std::vector<Core::Shared<BaseTileState>> SaveTileCollection(const TileCollection& tiles) {
    std::vector<Core::Shared<BaseTileState>> states;
    states.reserve(std::size(tiles));
    for (const auto& tile : tiles) states.push_back(SaveTile(tile.Get()));
    return states;
}

/// The tile made again from the state in the running load; null for no state.
template <class TTile>
Core::Shared<TTile> LoadTile(const Core::Shared<BaseTileState>& state) {
    return state ? Core::RefCast<TTile>(state->tempTile).Lock() : nullptr;
}

/// Into a list (appended in order) or a set.
template <class TTile, class TileCollection>
void LoadTileCollection(const std::vector<Core::Shared<BaseTileState>>& states, TileCollection& tiles) {
    tiles.clear();
    auto into = std::inserter(tiles, tiles.end());
    for (const auto& state : states) *into++ = LoadTile<TTile>(state);
}

inline void SaveCountRelation(const M3CountRelation& relation, M3CountRelationState& state) {
    relation.SaveState(state);
}
inline void LoadCountRelation(const M3CountRelationState& state, M3CountRelation& relation) {
    relation.LoadState(state);
}

}  // namespace StateTool
}  // namespace Quorlin::Engines
