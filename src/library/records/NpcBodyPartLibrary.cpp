/*
 * Sets up the "npcBodyPart" list on the shared base with the flag on.
 */
#include "library/records/NpcBodyPartLibrary.h"

namespace Quorlin::Game {

NpcBodyPartLibrary::NpcBodyPartLibrary() : BaseItemListLibrary("npcBodyPart", true) {}

}  // namespace Quorlin::Game
