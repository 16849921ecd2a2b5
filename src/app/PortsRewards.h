#pragma once

namespace Quorlin::Game {

/// Hands the model the HUD reward flights (PlayerPorts::RewardFlights) and the reward overlays of
/// the timed events (TimedEventPorts::Overlays); WirePorts calls it.
void WireRewardPorts();
void ResetRewardPorts();

}  // namespace Quorlin::Game
