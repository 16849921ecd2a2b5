#pragma once

namespace Quorlin::Game {

/// Hands the model's HUD ports (the loading overlay over a payment sheet) the HUD hub of the
/// current loading run; the app calls it once at start, ResetHudPorts at quit and in tests.
void WireHudPorts();
void ResetHudPorts();

}  // namespace Quorlin::Game
