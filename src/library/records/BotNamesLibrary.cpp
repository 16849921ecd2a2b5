/*
 * Hands the list name "botNames" and a false flag to the base.
 */
#include "library/records/BotNamesLibrary.h"

namespace Quorlin::Game {

BotNamesLibrary::BotNamesLibrary() : BaseItemListLibrary("botNames", false) {}

}  // namespace Quorlin::Game
