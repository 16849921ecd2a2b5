#include "library/core/DefaultLibraryPorts.h"

#include "device/DataFolder.h"
#include "device/KeyValueStore.h"

namespace Quorlin::Game {

namespace {

Core::Shared<ILibraryPorts>& Current() {
    static Core::Shared<ILibraryPorts> ports;
    return ports;
}

}  // namespace

std::string DefaultLibraryPorts::PersistentDataFolder() const { return Device::DataFolder::Path(); }

Device::KeyValueStore& DefaultLibraryPorts::Store() const { return Device::KeyValueStore::Default(); }

ILibraryPorts& LibraryPorts::Get() {
    auto& ports = Current();
    if (!ports) ports = Core::MakeShared<DefaultLibraryPorts>();
    return *ports;
}

void LibraryPorts::Set(Core::Shared<ILibraryPorts> ports) { Current() = std::move(ports); }

void LibraryPorts::Reset() { Current().Reset(); }

}  // namespace Quorlin::Game
