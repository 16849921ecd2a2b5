#include "net/NetPorts.h"

namespace Quorlin::Game {

// TODO(app): set ServerWindows and SocialWindows to the shell's window openers, and Application
// to the app's quit and loading-screen mark, when the shell is wired.
Core::Shared<IServerWindowPort> NetPorts::ServerWindows;
Core::Shared<ISocialWindowPort> NetPorts::SocialWindows;
Core::Shared<IApplicationPort> NetPorts::Application;

void NetPorts::Reset() {
    ServerWindows.Reset();
    SocialWindows.Reset();
    Application.Reset();
}

}  // namespace Quorlin::Game
