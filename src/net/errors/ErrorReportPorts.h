#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace Quorlin::Game {

/// The game's state as an error report records it; zeros and the texts below where there is
/// nothing to read (no player, no save document, no level controller, no screen).
struct ErrorReportState {
    bool hasPlayer = false;
    /// The player's id, else its install id.
    std::string uid = "none";
    std::string installId;
    std::uint32_t sessionId = 0;
    std::uint32_t level = 0;
    std::uint32_t completedQuests = 0;
    /// Epoch seconds.
    std::int64_t registerStamp = 0;
    /// The screen used for logs (the one before the level screen while a level is played).
    std::string screenForLog = "null";
    std::string currentScreen = "unknown";
};

/// Where the error reports read the player and the screens; the app wires it.
class IErrorReportStatePort {
public:
    virtual ~IErrorReportStatePort() = default;
    virtual ErrorReportState Read() const = 0;
};

class ErrorReportPorts {
public:
    static Core::Shared<IErrorReportStatePort> State;
    /// The state the port gives, or the empty state without a port.
    static ErrorReportState Read();
    static void Reset();
};

}  // namespace Quorlin::Game
