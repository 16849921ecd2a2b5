/*
 * Gives its list base the name "avatars" and adds nothing else.
 */
#include "library/records/AvatarsLibrary.h"

namespace Quorlin::Game {

AvatarsLibrary::AvatarsLibrary() : BaseItemListLibrary("avatars", false) {}

}  // namespace Quorlin::Game
