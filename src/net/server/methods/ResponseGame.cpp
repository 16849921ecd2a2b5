/*
 * Binds the save answer's fields here, where PlayerData is a complete type.
 */
#include "net/server/methods/ResponseGame.h"

#include "player/save/PlayerData.h"

namespace Quorlin::Game {

void ResponseGame::Bind(Core::Fields& fields) { FIELDS(fields, lastSyncDevice, lastSyncStamp, syncData, _id); }

}  // namespace Quorlin::Game
