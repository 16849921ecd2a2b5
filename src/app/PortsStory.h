#pragma once

namespace Quorlin::Game {

/// Hands the HUD and the main screens the story: whether a quest cutscene shows, and the cutscene
/// controller's events with the location's states and curtain; WirePorts calls it.
void WireStoryPorts();
void ResetStoryPorts();

}  // namespace Quorlin::Game
