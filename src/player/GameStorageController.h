#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Device {
class KeyValueStore;
}

namespace Quorlin::Game {

using Core::Shared;

class GameStorage;

/// Holds the one store of the player's entries and the key-value store beneath it.
class GameStorageController {
public:
    /// Makes the store with the cipher of the game configuration's `savePassword` and
    /// `saveSalt`. False with `error` set when those settings are missing or malformed.
    /// Without a key-value store, the data folder's.
    static bool Initialize(std::string* error = nullptr, Shared<Device::KeyValueStore> store = {});
    /// Throws when not initialised.
    static GameStorage& LocalStorage();
    /// The key-value store of the player's entries and of the developer overrides.
    static Device::KeyValueStore& Prefs();
    static bool IsInitialized();
    static void Dispose();
};

}  // namespace Quorlin::Game
