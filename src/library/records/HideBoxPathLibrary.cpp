/*
 * Ties this library to the "hideBoxPath" list, with the base's flag off.
 */
#include "library/records/HideBoxPathLibrary.h"

namespace Quorlin::Game {

HideBoxPathLibrary::HideBoxPathLibrary() : BaseItemListLibrary("hideBoxPath", false) {}

}  // namespace Quorlin::Game
