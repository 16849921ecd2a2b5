#include "app/PortsScreens.h"

#include "player/PlayerPorts.h"
#include "shell/screens/MainScreenHelper.h"
#include "shell/screens/ScreenManagerPorts.h"
#include "shell/screens/ScreenPlayerPorts.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

namespace {

/// The windows the screen manager opens instead of a level: the lives window at once, the
/// last-level window through the queue.
class LevelStartWindows : public ILevelStartWindowsPort {
public:
    void OpenLivesBuyWindow() override { GameWindowManager::OpenLivesBuyWindow({}, false); }
    void OpenLastLevelWindow() override { GameWindowManager::OpenLastLevelWindow({}, true); }
};

}  // namespace

void WireScreenPorts() {
    PlayerPorts::Screens = Core::MakeShared<ScreenPlayerPorts>();
    ScreenManagerPorts::LevelStartWindows = Core::MakeShared<LevelStartWindows>();
}

void ResetScreenPorts() {
    PlayerPorts::Screens = nullptr;
    ScreenManagerPorts::Reset();
    MainScreenHelper::CutscenesPort = nullptr;
}

}  // namespace Quorlin::Game
