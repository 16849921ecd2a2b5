/*
 * Holds the level-windows port, which starts empty and is emptied by Reset.
 */
#include "shell/screens/ScreenManagerPorts.h"

namespace Quorlin::Game {

Core::Shared<ILevelStartWindowsPort> ScreenManagerPorts::LevelStartWindows;

void ScreenManagerPorts::Reset() { LevelStartWindows = nullptr; }

}  // namespace Quorlin::Game
