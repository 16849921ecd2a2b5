#pragma once

namespace Quorlin::Game {

/// Hands the model's window ports (server, purchases, adverts, battle pass, rate-us chain, the
/// save conflict and the bank) the game's window openers. The app calls it once at start; the
/// ports reach the manager of the current loading run, so they outlive soft restarts.
void WireWindowPorts();

/// Empties the ports that WireWindowPorts set (tests, quit).
void ResetWindowPorts();

}  // namespace Quorlin::Game
