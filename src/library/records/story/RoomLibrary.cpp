/*
 * Looks rooms up by name, with one fixed name resolved by id.
 */
#include "library/records/story/RoomLibrary.h"

namespace Quorlin::Game {

RoomLibrary::RoomLibrary() : BaseItemListLibrary("room", false) {}

Core::Shared<RoomLibItem> RoomLibrary::GetItemByName(const std::string& name) {
    // This test comes before the scan, so that room's stored name is not compared.
    if (name == GARDEN_1_ROOM_NAME) return GetItem(GARDEN_1_ROOM_ID);
    for (const auto& room : EnumerateItems())
        if (room->name == name) return room;
    return {};
}

}  // namespace Quorlin::Game
