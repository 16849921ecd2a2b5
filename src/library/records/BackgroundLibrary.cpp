/*
 * Gives its list base the name "background" and adds nothing else.
 */
#include "library/records/BackgroundLibrary.h"

namespace Quorlin::Game {

BackgroundLibrary::BackgroundLibrary() : BaseItemListLibrary("background", false) {}

}  // namespace Quorlin::Game
