/*
 * Names the "market" list to the shared base, here with the flag on.
 */
#include "library/records/MarketLibrary.h"

namespace Quorlin::Game {

MarketLibrary::MarketLibrary() : BaseItemListLibrary("market", true) {}

}  // namespace Quorlin::Game
