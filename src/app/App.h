#pragma once

#include "app/AppOptions.h"

namespace Quorlin::Game {

/// Brings the game to its first screen in the current world: opens the data folder and the
/// shipped bundles, then shows the title scene. Throws std::runtime_error with a reason the
/// player can act on (a missing content folder, a broken bundle).
void StartGame(const AppOptions& options);

}  // namespace Quorlin::Game
