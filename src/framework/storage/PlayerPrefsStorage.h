#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "framework/storage/IStorage.h"

namespace Quorlin::Device {
class KeyValueStore;
}

namespace Quorlin::Core {

class ICrypter;

/// The stored settings store over the platform's key-value store: an entry's key is the key
/// followed by the user id, and the secure forms pass the text through the cipher. Every write is
/// flushed at once; the flush replaces the settings file atomically, so a failed flush leaves the
/// old file whole.
class PlayerPrefsStorage : public IStorage {
public:
    /// Without a store, the data folder's settings store. The crypter may be empty: the secure
    /// forms then refuse.
    explicit PlayerPrefsStorage(Shared<ICrypter> crypter, Shared<Device::KeyValueStore> store = {});

    void Save(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    void Save(std::string_view key, const ISerializableData& data, std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    void SaveSecure(std::string_view key, const ISerializableData& data, std::string_view userId = {}) override;
    /// Leaves the key in the store with the empty text.
    void Remove(std::string_view key, std::string_view userId = {}) override;
    /// A missing key is a success without data.
    void Load(std::string_view key, OnRead onDone, std::string_view userId = {}) override;
    /// A missing key, or text that does not decrypt, is a failure.
    void LoadSecure(std::string_view key, OnRead onDone, std::string_view userId = {}) override;

private:
    static std::string EntryKey(std::string_view key, std::string_view userId);
    bool Flush();
    /// Why the store cannot be read now (its file exists but could not be read), or empty.
    std::string ReadProblem() const;
    ReadResult Decrypted(const std::string& stored) const;

    Shared<ICrypter> _crypter;
    Shared<Device::KeyValueStore> _store;
};

}  // namespace Quorlin::Core
