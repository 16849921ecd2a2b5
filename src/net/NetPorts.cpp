#include "net/NetPorts.h"

namespace Quorlin::Game {

// ServerWindows is set to the game's window openers (shell/windows/GameWindowPorts), Application by
// the app. TODO(meta): set SocialWindows to the sign-in windows once they exist.
Core::Shared<IServerWindowPort> NetPorts::ServerWindows;
Core::Shared<ISocialWindowPort> NetPorts::SocialWindows;
Core::Shared<IApplicationPort> NetPorts::Application;

void NetPorts::Reset() {
    ServerWindows.Reset();
    SocialWindows.Reset();
    Application.Reset();
}

}  // namespace Quorlin::Game
