#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Game {

namespace Save {
class PlayerData;
}

/// The server's copy of the save document, with the device hash and time of its last writer.
class ResponseGame {
public:
    std::string lastSyncDevice;
    std::int64_t lastSyncStamp = 0;
    Core::Shared<Save::PlayerData> syncData;
    std::uint32_t _id = 0;

    void Bind(Core::Fields& fields);
};

}  // namespace Quorlin::Game
