/*
 * Hands the list name "npcSkins" and a true flag to the base.
 */
#include "library/records/NpcSkinLibrary.h"

namespace Quorlin::Game {

NpcSkinLibrary::NpcSkinLibrary() : BaseItemListLibrary("npcSkins", true) {}

}  // namespace Quorlin::Game
