/*
 * Keeps one process-wide ports object that Get creates on first use, Set replaces and Reset drops,
 * and routes the default ports' folder and store to the device layer.
 */
#include "library/core/DefaultLibraryPorts.h"

#include "device/DataFolder.h"
#include "device/KeyValueStore.h"

namespace Quorlin::Game {

namespace {

Core::Shared<ILibraryPorts>& CurrentDefaultLibraryPorts() {
    static Core::Shared<ILibraryPorts> ports;
    return ports;
}

}  // namespace

std::string DefaultLibraryPorts::PersistentDataFolder() const { return Device::DataFolder::Path(); }

Device::KeyValueStore& DefaultLibraryPorts::Store() const { return Device::KeyValueStore::Default(); }

ILibraryPorts& LibraryPorts::Get() {
    auto& ports = CurrentDefaultLibraryPorts();
    // After Reset, or Set with an empty pointer, the next Get makes fresh defaults here.
    if (!ports) ports = Core::MakeShared<DefaultLibraryPorts>();
    return *ports;
}

void LibraryPorts::Set(Core::Shared<ILibraryPorts> ports) { CurrentDefaultLibraryPorts() = std::move(ports); }

void LibraryPorts::Reset() { CurrentDefaultLibraryPorts().Reset(); }

}  // namespace Quorlin::Game
