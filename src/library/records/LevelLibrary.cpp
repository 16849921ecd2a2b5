/*
 * Constructs the "level" list on the shared base, flag off.
 */
#include "library/records/LevelLibrary.h"

namespace Quorlin::Game {

LevelLibrary::LevelLibrary() : BaseItemListLibrary("level", false) {}

}  // namespace Quorlin::Game
