/*
 * Hands the name "hideBoxPath" to the list library that holds these records.
 */
#include "library/records/level/HideBoxPathLibrary.h"

namespace Quorlin::Game {

HideBoxPathLibrary::HideBoxPathLibrary() : BaseItemListLibrary("hideBoxPath", false) {}

}  // namespace Quorlin::Game
