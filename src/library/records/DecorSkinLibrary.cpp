/*
 * Names the "decorSkins" list to the shared base, flag off.
 */
#include "library/records/DecorSkinLibrary.h"

namespace Quorlin::Game {

DecorSkinLibrary::DecorSkinLibrary() : BaseItemListLibrary("decorSkins", false) {}

}  // namespace Quorlin::Game
