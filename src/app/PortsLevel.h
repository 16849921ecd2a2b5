#pragma once

namespace Quorlin::Game {

/// Hands the window manager, the HUD hub and analytics the level screen; WirePorts calls it.
void WireLevelPorts();
void ResetLevelPorts();

}  // namespace Quorlin::Game
