/*
 * Keeps texts in a key-value store under the key joined with the user id and answers reads through
 * a callback. Each write path ends in Flush, so a change goes to the store's file before the call
 * returns, and a failed flush is logged rather than reported. The secure forms wrap the plain
 * ones: SaveSecure encrypts and then calls Save, while LoadSecure gives Load a callback that
 * decrypts what was read. Both need the crypter and stop with a logged error when there is none.
 */
#include "framework/storage/PlayerPrefsStorage.h"

#include "device/KeyValueStore.h"
#include "framework/Debug.h"
#include "framework/storage/ICrypter.h"
#include "framework/storage/ISerializableData.h"
#include "framework/storage/ReadResult.h"

namespace Quorlin::Core {
namespace {

constexpr std::string_view NoCrypterOnSave = "Can't save secure, ICrypter is null";
constexpr std::string_view NoCrypterOnLoad = "Can't load secure, ICrypter is null";
constexpr std::string_view CannotDecrypt = "PlayerPrefsStorage -> LoadSecure: can't decrypt: ";

Shared<Device::KeyValueStore> DefaultStore() {
    // The default store lives as long as the process; this handle only watches it.
    return Shared<Device::KeyValueStore>(
        std::shared_ptr<Device::KeyValueStore>(&Device::KeyValueStore::Default(), [](Device::KeyValueStore*) {}));
}

}  // namespace

// An empty store is replaced here, so the other methods can use _store without testing it.
PlayerPrefsStorage::PlayerPrefsStorage(Shared<ICrypter> crypter, Shared<Device::KeyValueStore> store)
    : _crypter(std::move(crypter)), _store(store ? std::move(store) : DefaultStore()) {}

// Plain concatenation: key "gold" with user "7" gives "gold7", and an empty user id leaves the key
// as it is. Entries already stored are found only while this form stays the same.
std::string PlayerPrefsStorage::EntryKey(std::string_view key, std::string_view userId) {
    return std::string(key) + std::string(userId);
}

bool PlayerPrefsStorage::Flush() {
    const auto result = _store->Save();
    if (!result) Debug::LogError(result.message);
    return result.Ok();
}

void PlayerPrefsStorage::Save(std::string_view key, std::string_view data, std::string_view userId) {
    _store->SetString(EntryKey(key, userId), data);
    if (!Flush()) QZ_LOG_WARNING("PlayerPrefs with key : " + std::string(key) + "can't saved");
}

void PlayerPrefsStorage::Save(std::string_view key, const ISerializableData& data, std::string_view userId) {
    Save(key, data.Serialize(), userId);
}

void PlayerPrefsStorage::SaveSecure(std::string_view key, std::string_view data, std::string_view userId) {
    if (!_crypter) {
        Debug::LogError(NoCrypterOnSave);
        return;
    }
    // Reached only with a crypter, so a secure save writes either the encrypted text or nothing.
    Save(key, _crypter->Encrypt(data), userId);
}

void PlayerPrefsStorage::SaveSecure(std::string_view key, const ISerializableData& data, std::string_view userId) {
    SaveSecure(key, data.Serialize(), userId);
}

void PlayerPrefsStorage::Remove(std::string_view key, std::string_view userId) {
    const std::string entry = EntryKey(key, userId);
    QZ_LOG("Clean PlayerPrefs with id : " + entry);
    // A later Load therefore succeeds with an empty text, not with missing data.
    _store->SetString(entry, "");
    Flush();
}

std::string PlayerPrefsStorage::ReadProblem() const {
    // A file set aside as corrupt leaves a usable empty store; one left in place could not be read.
    return _store->SetAsidePath().empty() ? _store->Problem() : std::string();
}

// Turns the cipher's exception into a failed result, so that the reader learns of it through the
// callback like any other outcome.
ReadResult PlayerPrefsStorage::Decrypted(const std::string& stored) const {
    try {
        return ReadResult::Success(_crypter->Decrypt(stored));
    } catch (const std::exception&) {
        return ReadResult::Fail(std::string(CannotDecrypt) + stored);
    }
}

void PlayerPrefsStorage::Load(std::string_view key, OnRead onDone, std::string_view userId) {
    // Tested before the key is looked up: otherwise an unreadable file would look the same as a
    // store that lacks the key.
    if (const std::string problem = ReadProblem(); !problem.empty()) {
        Debug::LogError(problem);
        onDone(ReadResult::Fail(problem));
        return;
    }
    const std::string entry = EntryKey(key, userId);
    std::optional<std::string> data;
    if (_store->HasKey(entry)) {
        data = _store->GetString(entry);
    } else if (Debug::isDebugBuild()) {
        QZ_LOG_WARNING_FORMAT("Key with id {0} not found", entry);
    } else {
        QZ_LOG_FORMAT("Key with id {0} not found", entry);
    }
    onDone(ReadResult::Success(std::move(data)));
}

void PlayerPrefsStorage::LoadSecure(std::string_view key, OnRead onDone, std::string_view userId) {
    if (!_crypter) {
        Debug::LogError(NoCrypterOnLoad);
        onDone(ReadResult::Fail(std::string(NoCrypterOnLoad)));
        return;
    }
    if (!onDone) {
        Load(key, nullptr, userId);
        return;
    }
    // Capturing `this` is enough because Load calls back before it returns. A failed read is
    // passed on unchanged, with its own reason.
    Load(key, OnRead::Unowned([this, onDone](const ReadResult& read) {
             if (!read.IsSuccess()) {
                 onDone(read);
             } else if (!read.Data()) {
                 onDone(ReadResult::Fail(std::string(CannotDecrypt) + "null"));
             } else {
                 onDone(Decrypted(*read.Data()));
             }
         }),
         userId);
}

}  // namespace Quorlin::Core
