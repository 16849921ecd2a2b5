/*
 * Keeps the process-wide pair of the game's store and the key-value store beneath it. Initialize
 * fills both, the accessors throw until then, and Dispose empties them again.
 */
#include "player/GameStorageController.h"

#include <stdexcept>

#include "device/KeyValueStore.h"
#include "framework/config/GameConfig.h"
#include "framework/storage/CipherSettings.h"
#include "player/GamePrefsStorage.h"

namespace Quorlin::Game {
namespace {

struct StorageState {
    Shared<GameStorage> storage;
    Shared<Device::KeyValueStore> prefs;
};

StorageState& TheStorage() {
    static StorageState state;
    return state;
}

Shared<Device::KeyValueStore> DefaultPrefs() {
    // The data folder's store lives as long as the process; this handle only watches it.
    return Shared<Device::KeyValueStore>(
        std::shared_ptr<Device::KeyValueStore>(&Device::KeyValueStore::Default(), [](Device::KeyValueStore*) {}));
}

}  // namespace

bool GameStorageController::Initialize(std::string* error, Shared<Device::KeyValueStore> store) {
    // Read before the state is touched, so a failure leaves an earlier store in place.
    auto cipher = Core::CipherSettings::Read(Core::GameConfig::Instance(), error);
    if (!cipher) return false;
    auto& state = TheStorage();
    // Assigned first because the next line passes it on: Prefs and LocalStorage then work on the
    // same key-value store.
    state.prefs = store ? std::move(store) : DefaultPrefs();
    state.storage = MakeShared<GamePrefsStorage>(std::move(*cipher), state.prefs);
    return true;
}

GameStorage& GameStorageController::LocalStorage() {
    if (!TheStorage().storage) throw std::logic_error("GameStorageController is not initialized!");
    return *TheStorage().storage;
}

Device::KeyValueStore& GameStorageController::Prefs() {
    if (!TheStorage().prefs) throw std::logic_error("GameStorageController is not initialized!");
    return *TheStorage().prefs;
}

bool GameStorageController::IsInitialized() { return static_cast<bool>(TheStorage().storage); }

// Drops both handles, so the accessors throw until the next Initialize. References returned
// earlier do not keep the stores alive.
void GameStorageController::Dispose() { TheStorage() = StorageState(); }

}  // namespace Quorlin::Game
