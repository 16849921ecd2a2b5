/*
 * Hands the name "boost" to the list library that holds these records.
 */
#include "library/records/level/BoostLibrary.h"

namespace Quorlin::Game {

BoostLibrary::BoostLibrary() : BaseItemListLibrary("boost", false) {}

}  // namespace Quorlin::Game
