#pragma once

#include <string>

namespace Quorlin::Game::Drive {

/// Whether the home screen is usable: the screen manager rests on a main screen (not the
/// loading screen) and the HUD is in its main state. Animations may still run.
bool HomeReady();
/// What the start is waiting for, for failure messages: "no screen manager", "screen Loading" ...
std::string HomeState();

}  // namespace Quorlin::Game::Drive
