/*
 * Ties this library to the "tile" list, with the base's flag off.
 */
#include "library/records/TileLibrary.h"

namespace Quorlin::Game {

TileLibrary::TileLibrary() : BaseItemListLibrary("tile", false) {}

}  // namespace Quorlin::Game
