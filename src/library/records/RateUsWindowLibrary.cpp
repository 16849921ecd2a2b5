/*
 * Binds to the list called "rateWindow", with the base's flag off.
 */
#include "library/records/RateUsWindowLibrary.h"

namespace Quorlin::Game {

RateUsWindowLibrary::RateUsWindowLibrary() : BaseItemListLibrary("rateWindow", false) {}

}  // namespace Quorlin::Game
