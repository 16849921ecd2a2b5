/*
 * Supplies the base store's two factories with an AES cipher and a settings store over the given
 * key-value store.
 */
#include "player/GamePrefsStorage.h"

#include "device/KeyValueStore.h"
#include "framework/storage/PlayerPrefsStorage.h"

namespace Quorlin::Game {

GamePrefsStorage::GamePrefsStorage(Core::Aes::AesConfig config, Shared<Device::KeyValueStore> store)
    : _config(std::move(config)), _store(std::move(store)) {
    // Must come before Build, which runs CreateCrypter and so hands _config to the cipher.
    _config.iterations = AES_ITERATIONS;
    Build();
}

Shared<Core::ICrypter> GamePrefsStorage::CreateCrypter() { return MakeShared<Core::Aes>(_config); }

Shared<Core::IStorage> GamePrefsStorage::CreateStorageImplementation(Shared<Core::ICrypter> crypter) {
    return MakeShared<Core::PlayerPrefsStorage>(std::move(crypter), _store);
}

}  // namespace Quorlin::Game
