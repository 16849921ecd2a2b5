#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game {

/// The player's per-device settings, stored plain as one JSON object.
class PlayerGameSettings {
public:
    /// `locale` starts as the device language's code.
    PlayerGameSettings();

    std::string locale;
    bool isSoundsEnabled = true;
    bool isMusicEnabled = true;
    bool isNotificationsEnabled = true;
    /// The save document has changes the server has not received.
    bool isDirty = true;
    /// Identifies this installation's document to the server.
    std::string hash;
    std::string sid;
    std::string pid;
    std::string iid;
    std::uint32_t id = 0;
    std::int32_t libVersionCode = 0;
    /// The server copy (its writer, time stamp and digest) of a save conflict the player answered
    /// and whose answer has not yet gone up.
    std::string answeredConflict;

    void Bind(Core::Fields& fields);
};

}  // namespace Quorlin::Game
