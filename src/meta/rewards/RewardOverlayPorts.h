#pragma once

#include "events/timed/TimedEventPorts.h"

namespace Quorlin::Game {

/// The timed events' way to the reward overlays, through the HUD hub of the current loading run.
/// Without a hub the reward (already credited by the event) is not shown and `onDone` runs at once.
class RewardOverlayPorts : public ITimedEventOverlayPort {
public:
    void ShowMysteryCaseRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                      EDropManagement dropManagement) override;
    void ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone, EDropManagement dropManagement,
                           const std::string& title, bool setNpcSkins, bool setDecorSkins, bool showPresent) override;
};

}  // namespace Quorlin::Game
