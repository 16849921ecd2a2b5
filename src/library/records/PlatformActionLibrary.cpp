/*
 * Gives the shared list base the name "platformAction" and a false flag.
 */
#include "library/records/PlatformActionLibrary.h"

namespace Quorlin::Game {

PlatformActionLibrary::PlatformActionLibrary() : BaseItemListLibrary("platformAction", false) {}

}  // namespace Quorlin::Game
