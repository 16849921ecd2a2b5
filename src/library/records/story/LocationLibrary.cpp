/*
 * Sets up the library of story locations under the name "location".
 */
#include "library/records/story/LocationLibrary.h"

namespace Quorlin::Game {

LocationLibrary::LocationLibrary() : BaseItemListLibrary("location", false) {}

}  // namespace Quorlin::Game
