#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class Drops;

/// What the rate-us rules need of the views to hand out a window's reward.
class IRateUsRewardPort {
public:
    virtual ~IRateUsRewardPort() = default;
    /// Whether the window manager runs a window chain now.
    virtual bool HasWindowsChain() = 0;
    /// The HUD's purchase reward overlay with the reward and a place tag; `onDone` when it is done.
    virtual void ShowRestorePurchaseOverlay(const Drops& reward, const std::string& placeTag,
                                            Core::Callback<void()> onDone) = 0;
    /// Starts a window chain whose one step is `step` (it calls its argument when done);
    /// `onChainEnd` runs when the chain ends.
    virtual void BeginWindowChain(Core::Callback<void(Core::Callback<void()>)> step,
                                  Core::Callback<void()> onChainEnd) = 0;
};

/// The views the rate-us rules call; empty until the app wires them.
class RateUsPorts {
public:
    // The window manager's chain and the HUD hub's restore-purchase overlay answer it (shell/windows).
    static Core::Shared<IRateUsRewardPort> Reward;
    static void Reset();
};

}  // namespace Quorlin::Game
