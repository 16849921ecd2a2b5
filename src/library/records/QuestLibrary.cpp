/*
 * Names the "quest" list to the shared base, flag off.
 */
#include "library/records/QuestLibrary.h"

namespace Quorlin::Game {

QuestLibrary::QuestLibrary() : BaseItemListLibrary("quest", false) {}

}  // namespace Quorlin::Game
