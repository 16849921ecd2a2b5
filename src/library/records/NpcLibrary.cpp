#include "library/records/NpcLibrary.h"

namespace Quorlin::Game {

NpcLibrary::NpcLibrary() : BaseItemListLibrary("npc", false) {}

}  // namespace Quorlin::Game
