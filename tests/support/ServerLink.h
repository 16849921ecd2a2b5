#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Testing {

class LocalGameServer;

/// An online monitor that has checked `url` once; the node is the caller's to destroy.
Core::Ref<Stage::Node> WatchOnline(const std::string& url);

/// Points the game at the local server as a start against it does: the settings (with the save
/// keys of the session fixture), the server's certificate, a fresh request state and an online
/// monitor that has seen the line. The monitor's node is the caller's to destroy.
Core::Ref<Stage::Node> ConnectToLocalServer(const LocalGameServer& server);

}  // namespace Quorlin::Testing
