#include "net/NetPorts.h"

namespace Quorlin::Game {

// The app sets ServerWindows to the shell's window openers and Application to its quit.
// TODO(meta): SocialWindows, the social sign-in windows and their loading overlay.
Core::Shared<IServerWindowPort> NetPorts::ServerWindows;
Core::Shared<ISocialWindowPort> NetPorts::SocialWindows;
Core::Shared<IApplicationPort> NetPorts::Application;

void NetPorts::Reset() {
    ServerWindows.Reset();
    SocialWindows.Reset();
    Application.Reset();
}

}  // namespace Quorlin::Game
