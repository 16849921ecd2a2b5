/*
 * Sets up the "questRange" list on the shared base, flag off.
 */
#include "library/records/QuestRangeLibrary.h"

namespace Quorlin::Game {

QuestRangeLibrary::QuestRangeLibrary() : BaseItemListLibrary("questRange", false) {}

}  // namespace Quorlin::Game
