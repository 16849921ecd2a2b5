/*
 * Hands out the replacement store while one is set, else the default one; the pointer is kept
 * without ownership, so the caller keeps the store alive.
 */
#include "devtools/kit/StoredSettings.h"

#include "device/KeyValueStore.h"

namespace Quorlin::Game::HUDDebug {
namespace {

Device::KeyValueStore*& Replacement() {
    static Device::KeyValueStore* store = nullptr;
    return store;
}

}  // namespace

Device::KeyValueStore& StoredSettings() {
    if (auto* store = Replacement()) return *store;
    return Device::KeyValueStore::Default();
}

void SetStoredSettings(Device::KeyValueStore* store) { Replacement() = store; }

}  // namespace Quorlin::Game::HUDDebug
