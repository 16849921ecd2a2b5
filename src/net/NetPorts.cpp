#include "net/NetPorts.h"

namespace Quorlin::Game {

// ServerWindows is set to the game's window openers (shell/windows/GameWindowPorts).
// TODO(app): set SocialWindows to the sign-in windows, and Application to the app's quit and
// loading-screen mark, when the shell is wired.
Core::Shared<IServerWindowPort> NetPorts::ServerWindows;
Core::Shared<ISocialWindowPort> NetPorts::SocialWindows;
Core::Shared<IApplicationPort> NetPorts::Application;

void NetPorts::Reset() {
    ServerWindows.Reset();
    SocialWindows.Reset();
    Application.Reset();
}

}  // namespace Quorlin::Game
