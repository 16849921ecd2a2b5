#include "app/PortsScreens.h"

#include "player/PlayerPorts.h"
#include "shell/screens/MainScreenHelper.h"
#include "shell/screens/ScreenManagerPorts.h"
#include "shell/screens/ScreenPlayerPorts.h"

namespace Quorlin::Game {

void WireScreenPorts() {
    PlayerPorts::Screens = Core::MakeShared<ScreenPlayerPorts>();
    // TODO(level): ScreenManagerPorts::LevelStartWindows, the lives and last-level windows.
    // TODO(location): MainScreenHelper::CutscenesPort, the quest cutscenes and the location states.
}

void ResetScreenPorts() {
    PlayerPorts::Screens = nullptr;
    ScreenManagerPorts::Reset();
    MainScreenHelper::CutscenesPort = nullptr;
}

}  // namespace Quorlin::Game
