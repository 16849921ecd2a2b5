#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Device {
class KeyValueStore;
}

namespace Quorlin::Game {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

class GameStorage;

/// Holds the one store of the player's entries.
class GameStorageController {
public:
    /// Makes the store with the cipher of the game configuration's `savePassword` and
    /// `saveSalt`. False with `error` set when those settings are missing or malformed.
    static bool Initialize(std::string* error = nullptr, Shared<Device::KeyValueStore> store = {});
    /// Replaces the store (tests).
    static void SetLocalStorage(Shared<GameStorage> storage);
    /// Throws when not initialised.
    static GameStorage& LocalStorage();
    static bool IsInitialized();
    static void Dispose();
};

}  // namespace Quorlin::Game
