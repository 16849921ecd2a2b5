/*
 * Hands the name "levelHardness" to the list library that holds these records.
 */
#include "library/records/level/LevelHardnessLibrary.h"

namespace Quorlin::Game {

LevelHardnessLibrary::LevelHardnessLibrary() : BaseItemListLibrary("levelHardness", false) {}

}  // namespace Quorlin::Game
