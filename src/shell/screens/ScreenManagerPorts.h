#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

/// The level windows the screen manager opens instead of starting a level.
class ILevelStartWindowsPort {
public:
    virtual ~ILevelStartWindowsPort() = default;
    /// The lives purchase window, not queued.
    virtual void OpenLivesBuyWindow() = 0;
    /// The last-level window, through the queue.
    virtual void OpenLastLevelWindow() = 0;
};

/// What the screen manager reaches through ports; each may be empty.
class ScreenManagerPorts {
public:
    /// The app sets it to the window manager's lives and last-level openers.
    static Core::Shared<ILevelStartWindowsPort> LevelStartWindows;

    static void Reset();
};

}  // namespace Quorlin::Game
