/*
 * Forwards each storage call to one inner store, passing key, data and user id through unchanged.
 * Build has to run first, as it creates that store.
 */
#include "player/GameStorage.h"

#include <stdexcept>

#include "framework/storage/ICrypter.h"

namespace Quorlin::Game {

// The cipher is the argument of the second factory, so it exists before the store does. Called
// from a derived constructor's body, the virtual calls reach that class's overrides, not those of
// a class derived further.
void GameStorage::Build() { _storage = CreateStorageImplementation(CreateCrypter()); }

Core::IStorage& GameStorage::Storage() {
    if (!_storage) throw std::logic_error("GameStorage is used before it was built");
    return *_storage;
}

void GameStorage::Save(std::string_view key, std::string_view data, std::string_view userId) {
    Storage().Save(key, data, userId);
}
void GameStorage::Save(std::string_view key, const Core::ISerializableData& data, std::string_view userId) {
    Storage().Save(key, data, userId);
}
void GameStorage::SaveSecure(std::string_view key, std::string_view data, std::string_view userId) {
    Storage().SaveSecure(key, data, userId);
}
void GameStorage::SaveSecure(std::string_view key, const Core::ISerializableData& data, std::string_view userId) {
    Storage().SaveSecure(key, data, userId);
}
void GameStorage::Remove(std::string_view key, std::string_view userId) { Storage().Remove(key, userId); }
void GameStorage::Load(std::string_view key, OnRead onDone, std::string_view userId) {
    Storage().Load(key, std::move(onDone), userId);
}
void GameStorage::LoadSecure(std::string_view key, OnRead onDone, std::string_view userId) {
    Storage().LoadSecure(key, std::move(onDone), userId);
}

}  // namespace Quorlin::Game
