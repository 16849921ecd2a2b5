/*
 * Hands the name "platformAction" to the list library that holds these records.
 */
#include "library/records/prompts/PlatformActionLibrary.h"

namespace Quorlin::Game {

PlatformActionLibrary::PlatformActionLibrary() : BaseItemListLibrary("platformAction", false) {}

}  // namespace Quorlin::Game
