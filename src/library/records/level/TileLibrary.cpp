#include "library/records/level/TileLibrary.h"

namespace Quorlin::Game {

TileLibrary::TileLibrary() : BaseItemListLibrary("tile", false) {}

void TileLibrary::OnLoaded() {
    // The lookup builds the id index now, so a repeated tile id fails this load.
    _defaultItems.clear();
    for (int id = 1; id <= DEFAULT_TILE_COUNT; ++id) _defaultItems.push_back(GetItem(id));
}

void TileLibrary::OnClear() { _defaultItems.clear(); }

}  // namespace Quorlin::Game
