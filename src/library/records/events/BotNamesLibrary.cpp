/*
 * Registers the bot name list with the base library as "botNames".
 */
#include "library/records/events/BotNamesLibrary.h"

namespace Quorlin::Game {

BotNamesLibrary::BotNamesLibrary() : BaseItemListLibrary("botNames", false) {}

}  // namespace Quorlin::Game
