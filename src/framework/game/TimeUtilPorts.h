#pragma once

#include <cstdint>
#include <optional>

#include "base/Callback.h"
#include "framework/util/TimeUtil.h"

namespace Quorlin::Game::Utils {

/// What the game clock needs from the folders above the framework. Each is set by the object that
/// owns the value, named as the callback's owner: once that object is gone (a soft restart
/// disposes the player), its port answers as if the value did not exist yet, like an empty one.
struct TimeUtilPorts {
    /// The developer time offset of the player's save document, or nothing while there is no
    /// player with a loaded save document.
    Core::Callback<std::optional<int>()> timeHack;
    /// The unit suffixes of the UI texts' shared time section, or nothing before the texts are loaded.
    Core::Callback<std::optional<Core::Utils::TimeUtil::Time>()> timeSuffixes;
    /// Whether the game is online; false when unset.
    Core::Callback<bool()> isConnectionAvailable;
    /// Sends the "ping" request; `done` receives whether it succeeded and the server's time in
    /// milliseconds. `onServerError` is handed to the request as its server-error action.
    Core::Callback<void(Core::Callback<void(bool success, std::uint64_t serverMilliseconds)> done,
                        Core::Callback<void()> onServerError)>
        sendPing;

    static TimeUtilPorts& Current();
};

}  // namespace Quorlin::Game::Utils
