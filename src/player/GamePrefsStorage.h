#pragma once

#include "framework/storage/Aes.h"
#include "player/GameStorage.h"

namespace Quorlin::Device {
class KeyValueStore;
}

namespace Quorlin::Game {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// The player's store: the stored-settings store with the AES cipher of the deployment's pass
/// phrase and salt.
class GamePrefsStorage : public GameStorage {
public:
    static constexpr int AES_ITERATIONS = 4;

    /// Without a store, the data folder's settings store.
    GamePrefsStorage(Core::Aes::AesConfig config, Shared<Device::KeyValueStore> store = {});

protected:
    Shared<Core::ICrypter> CreateCrypter() override;
    Shared<Core::IStorage> CreateStorageImplementation(Shared<Core::ICrypter> crypter) override;

private:
    Core::Aes::AesConfig _config;
    Shared<Device::KeyValueStore> _store;
};

}  // namespace Quorlin::Game
