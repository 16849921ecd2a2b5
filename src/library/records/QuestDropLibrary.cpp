/*
 * Constructs the "questDrop" list on the shared base with the flag on.
 */
#include "library/records/QuestDropLibrary.h"

namespace Quorlin::Game {

QuestDropLibrary::QuestDropLibrary() : BaseItemListLibrary("questDrop", true) {}

}  // namespace Quorlin::Game
