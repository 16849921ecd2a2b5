/*
 * Answers the persistent data folder by asking the device layer anew on each call.
 */
#include "engine/levels/LevelLookupPorts.h"

#include "device/DataFolder.h"

namespace Quorlin::Engines {

std::string DefaultLevelLookupPorts::PersistentDataFolder() const { return Device::DataFolder::Path(); }

}  // namespace Quorlin::Engines
