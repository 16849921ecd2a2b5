#pragma once

#include <string_view>

#include "base/Ref.h"
#include "framework/storage/IStorage.h"

namespace Quorlin::Core {
class ICrypter;
}

namespace Quorlin::Game {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// The game's facade over a framework store: it forwards every operation to the store that its
/// two factories build, the cipher first.
class GameStorage : public Core::IStorage {
public:
    void Save(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    void Save(std::string_view key, const Core::ISerializableData& data, std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, const Core::ISerializableData& data, std::string_view userId = {}) override;
    void Remove(std::string_view key, std::string_view userId = {}) override;
    void Load(std::string_view key, OnRead onDone, std::string_view userId = {}) override;
    void LoadSecure(std::string_view key, OnRead onDone, std::string_view userId = {}) override;

protected:
    GameStorage() = default;
    /// Builds the store from the factories; derived constructors call it (two-phase set-up).
    void Build();

    virtual Shared<Core::ICrypter> CreateCrypter() = 0;
    virtual Shared<Core::IStorage> CreateStorageImplementation(Shared<Core::ICrypter> crypter) = 0;

private:
    Core::IStorage& Storage();

    Shared<Core::IStorage> _storage;
};

}  // namespace Quorlin::Game
