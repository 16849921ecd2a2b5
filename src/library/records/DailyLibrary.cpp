/*
 * Gives the shared list base the name "daily" and a false flag.
 */
#include "library/records/DailyLibrary.h"

namespace Quorlin::Game {

DailyLibrary::DailyLibrary() : BaseItemListLibrary("daily", false) {}

}  // namespace Quorlin::Game
