#pragma once

#include <string>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/story/RoomLibItem.h"

namespace Quorlin::Game {

/// The rooms of the locations.
class RoomLibrary : public BaseItemListLibrary<RoomLibrary, RoomLibItem> {
public:
    static constexpr int GARDEN_1_ROOM_ID = 7;
    static constexpr const char* GARDEN_1_ROOM_NAME = "Garden_1";

    RoomLibrary();

    /// "Garden_1" is always the room of id 7; any other name the first room of that exact name.
    Core::Shared<RoomLibItem> GetItemByName(const std::string& name);
};

}  // namespace Quorlin::Game
