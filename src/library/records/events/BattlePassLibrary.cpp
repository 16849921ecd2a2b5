/*
 * Registers the battle pass list with the base library as "battlepass".
 */
#include "library/records/events/BattlePassLibrary.h"

namespace Quorlin::Game {

BattlePassLibrary::BattlePassLibrary() : BaseItemListLibrary("battlepass", false) {}

}  // namespace Quorlin::Game
