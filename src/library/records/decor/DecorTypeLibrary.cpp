/*
 * Registers the decor type list with the base library as "decorType".
 */
#include "library/records/decor/DecorTypeLibrary.h"

namespace Quorlin::Game {

DecorTypeLibrary::DecorTypeLibrary() : BaseItemListLibrary("decorType", false) {}

}  // namespace Quorlin::Game
