/*
 * Constructs the "decor" list, which decor skins resolve their decor through.
 */
#include "library/records/DecorLibrary.h"

namespace Quorlin::Game {

DecorLibrary::DecorLibrary() : BaseItemListLibrary("decor", false) {}

}  // namespace Quorlin::Game
