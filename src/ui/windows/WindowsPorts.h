#pragma once

#include "base/Callback.h"

namespace Quorlin::Game {

/// The openers that the kit's own windows need of the game's window manager, which lives above
/// the kit and implements this.
class IWindowOpenersPort {
public:
    virtual ~IWindowOpenersPort() = default;
    /// The no-connection alert; `callback` runs when it has closed.
    virtual void ShowInternetAlert(Core::Callback<void()> callback, bool useQueue) = 0;
    /// Switches the HUD's input handling off (the browser build's level alert, once it has closed).
    virtual void DisableHudInput() = 0;

    /// The current window manager's openers, or null.
    static IWindowOpenersPort* Current();
};

}  // namespace Quorlin::Game
