/*
 * Gives the shared list base the name "room" and a false flag.
 */
#include "library/records/RoomLibrary.h"

namespace Quorlin::Game {

RoomLibrary::RoomLibrary() : BaseItemListLibrary("room", false) {}

}  // namespace Quorlin::Game
