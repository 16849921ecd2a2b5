/*
 * Hands the name "background" to the list library that holds these records.
 */
#include "library/records/level/BackgroundLibrary.h"

namespace Quorlin::Game {

BackgroundLibrary::BackgroundLibrary() : BaseItemListLibrary("background", false) {}

}  // namespace Quorlin::Game
