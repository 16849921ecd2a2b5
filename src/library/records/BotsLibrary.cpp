/*
 * Builds the "bots" list library; loading and lookup come from the base.
 */
#include "library/records/BotsLibrary.h"

namespace Quorlin::Game {

BotsLibrary::BotsLibrary() : BaseItemListLibrary("bots", false) {}

}  // namespace Quorlin::Game
