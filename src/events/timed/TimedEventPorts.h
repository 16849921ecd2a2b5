#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/DropManagement.h"

namespace Quorlin::Game {

class Drops;

using EDropManagement = DropManagement;

/// The reward overlays the timed events open. The events credit a set before they show it, so
/// the overlays get it in mode Fake.
class ITimedEventOverlayPort {
public:
    virtual ~ITimedEventOverlayPort() = default;
    /// The mystery-case winnings; `onDone` runs when the overlay closes.
    virtual void ShowMysteryCaseRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                              EDropManagement dropManagement) = 0;
    /// The shared reward overlay (wheel winnings, winnings left from an earlier session).
    virtual void ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone, EDropManagement dropManagement,
                                   const std::string& title, bool setNpcSkins, bool setDecorSkins,
                                   bool showPresent) = 0;
};

/// The ports the app wires for the timed events; each may be empty, and then the reward is
/// credited without an overlay.
class TimedEventPorts {
public:
    /// Wired by the app to the HUD hub's reward overlays.
    static inline Core::Shared<ITimedEventOverlayPort> Overlays;

    /// Empties every port (tests, quit).
    static void Reset() { Overlays.Reset(); }
};

}  // namespace Quorlin::Game
