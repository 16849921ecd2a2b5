#pragma once

namespace Quorlin::Game {

/// Hands the player the screen switches of the story (PlayerPorts::Screens); WirePorts calls it.
void WireScreenPorts();
void ResetScreenPorts();

}  // namespace Quorlin::Game
