/*
 * Holds the definition of the shared support mail port and its reset.
 */
#include "net/server/libraryswitch/LibrarySwitchPorts.h"

namespace Quorlin::Game {

Core::Shared<ISupportMailPort> LibrarySwitchPorts::SupportMail;

void LibrarySwitchPorts::Reset() { SupportMail.Reset(); }

}  // namespace Quorlin::Game
