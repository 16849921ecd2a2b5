/*
 * Sets up the "boost" list on the shared base, flag off.
 */
#include "library/records/BoostLibrary.h"

namespace Quorlin::Game {

BoostLibrary::BoostLibrary() : BaseItemListLibrary("boost", false) {}

}  // namespace Quorlin::Game
