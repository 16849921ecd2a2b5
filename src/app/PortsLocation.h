#pragma once

namespace Quorlin::Game {

/// Hands the camera, the screen, the HUD, the offers and the decor rules the location's scene
/// decor and its states; WirePorts calls it.
void WireLocationPorts();
void ResetLocationPorts();

}  // namespace Quorlin::Game
