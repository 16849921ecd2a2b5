#include "net/NetPorts.h"

namespace Quorlin::Game {

// ServerWindows is set to the game's window openers (shell/windows/GameWindowPorts), SocialWindows
// to the sign-in windows (shell/windows/SocialWindowsPort), Application by the app.
Core::Shared<IServerWindowPort> NetPorts::ServerWindows;
Core::Shared<ISocialWindowPort> NetPorts::SocialWindows;
Core::Shared<IApplicationPort> NetPorts::Application;

void NetPorts::Reset() {
    ServerWindows.Reset();
    SocialWindows.Reset();
    Application.Reset();
}

}  // namespace Quorlin::Game
