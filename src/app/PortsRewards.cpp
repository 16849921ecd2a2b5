/*
 * Gives the player and the timed events their reward flight and overlay objects.
 */
#include "app/PortsRewards.h"

#include "events/timed/TimedEventPorts.h"
#include "meta/rewards/RewardOverlayPorts.h"
#include "player/PlayerPorts.h"
#include "shell/flights/RewardFlightPort.h"

namespace Quorlin::Game {

void WireRewardPorts() {
    PlayerPorts::RewardFlights = Core::MakeShared<RewardFlightPort>();
    TimedEventPorts::Overlays = Core::MakeShared<RewardOverlayPorts>();
}

// PlayerPorts also holds ports wired elsewhere, so only RewardFlights is cleared in it.
void ResetRewardPorts() {
    PlayerPorts::RewardFlights.Reset();
    TimedEventPorts::Reset();
}

}  // namespace Quorlin::Game
