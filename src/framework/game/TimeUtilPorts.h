#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/Callback.h"
#include "framework/util/TimeUtil.h"

namespace Quorlin::Game::Utils {

/// What the game clock needs from the folders above the framework. Each is set once at start by
/// the folder that owns the value; an empty port answers as if that value did not exist yet.
struct TimeUtilPorts {
    /// The developer time offset of the player's save document, or nothing while there is no
    /// player with a loaded save document.
    std::function<std::optional<int>()> timeHack;
    /// The unit suffixes of the UI texts' shared time section, or nothing before the texts are loaded.
    std::function<std::optional<Core::Utils::TimeUtil::Time>()> timeSuffixes;
    /// Whether the game is online.
    std::function<bool()> isConnectionAvailable;
    /// Sends the "ping" request; `done` receives whether it succeeded and the server's time in
    /// milliseconds. `onServerError` is handed to the request as its server-error action.
    std::function<void(Core::Callback<void(bool success, std::uint64_t serverMilliseconds)> done,
                       Core::Callback<void()> onServerError)>
        sendPing;

    static TimeUtilPorts& Current();
};

}  // namespace Quorlin::Game::Utils
