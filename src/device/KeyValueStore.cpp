/*
 * Holds typed settings in memory and moves them to and from a flat JSON file. Load resets all
 * state, reads the file and decodes it; the setters change only the map and mark it unsaved, and
 * Save encodes the whole map again. How the last read ended decides what Save may do: an absent or
 * set-aside file leaves it free to write, while a failed read blocks it until a Reload succeeds or
 * finds no file. No lock guards the map, so callers must not change it from several threads at
 * once.
 */
#include "device/KeyValueStore.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"

namespace Quorlin::Device {
namespace {

constexpr const char* SettingsFile = "settings.json";

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) { Load(); }

KeyValueStore& KeyValueStore::Default() {
    // The path is fixed by the first call, so DataFolder::Set must come before it; a later change
    // of folder does not move this store.
    static KeyValueStore store(DataFolder::File(SettingsFile));
    return store;
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    // A value of another type gives null just like a missing key, which is how the getters reach
    // their fallback.
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool KeyValueStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::int64_t KeyValueStore::GetInt(std::string_view key, std::int64_t fallback) const {
    auto* value = Find<std::int64_t>(key);
    return value ? *value : fallback;
}

double KeyValueStore::GetFloat(std::string_view key, double fallback) const {
    if (auto* value = Find<double>(key)) return *value;
    // Only this direction converts: a stored 3 reads as 3.0, but GetInt on a stored 2.5 returns
    // the fallback.
    if (auto* value = Find<std::int64_t>(key)) return static_cast<double>(*value);
    return fallback;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    auto* value = Find<bool>(key);
    return value ? *value : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    _unsaved = true;
}
void KeyValueStore::SetInt(std::string_view key, std::int64_t value) {
    _values.insert_or_assign(std::string(key), value);
    _unsaved = true;
}
void KeyValueStore::SetFloat(std::string_view key, double value) {
    // JSON has no form for NaN or infinity. The key keeps whatever value it had before.
    if (!std::isfinite(value)) {
        Core::Log::Error("settings: '{}' is not a finite number and was not stored", key);
        return;
    }
    _values.insert_or_assign(std::string(key), value);
    _unsaved = true;
}
void KeyValueStore::SetBool(std::string_view key, bool value) {
    _values.insert_or_assign(std::string(key), value);
    _unsaved = true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _unsaved = true;
}

void KeyValueStore::DeleteAll() {
    // Has to come before the clear, which would hide whether there was anything to delete.
    // Emptying an empty store is no change.
    _unsaved = _unsaved || !_values.empty();
    _values.clear();
}

Core::FileResult KeyValueStore::Save() {
    if (!_readFailure.Ok()) {
        // The file holds settings this store never saw: writing now would replace them.
        Core::FileResult refused = _readFailure;
        refused.message =
            fmt::format("not saving over '{}' after a failed read ({}); reload first", _path, _readFailure.message);
        Core::Log::Error("settings: {}", refused.message);
        return refused;
    }
    // A bare file name has an empty parent, and then there is no folder to create.
    auto folder = std::filesystem::path(_path).parent_path().string();
    if (!folder.empty()) {
        if (auto result = Core::Files::CreateFolder(folder); !result) return result;
    }
    auto result = Core::Files::Write(_path, Encode(_values));
    if (!result)
        Core::Log::Error("settings: {}", result.message);
    else
        _unsaved = false;
    return result;
}

void KeyValueStore::Reload() { Load(); }

void KeyValueStore::Load() {
    _values.clear();
    _problem.clear();
    _setAside.clear();
    _readFailure = {};
    _unsaved = false;
    std::string text;
    auto read = Core::Files::Read(_path, text);
    // A missing file is the normal first start: the store is empty, with no problem recorded and
    // Save allowed.
    if (read.outcome == Core::FileOutcome::NotFound) return;
    std::string error;
    if (read && Decode(text, _values, error)) return;
    // Decode fills the map as it goes, so a bad value under the third key leaves two entries
    // behind; they are dropped here.
    _values.clear();
    _problem = read ? error : read.message;
    // Two failures part ways here. A file that could not be read stays in place and blocks Save;
    // one that was read but not decoded is moved aside, and Save stays open.
    if (!read) {
        _readFailure = read;
        Core::Log::Error("settings: {}", _problem);
        return;
    }
    _setAside = Core::Files::SetAside(_path);
    Core::Log::Error("settings: '{}' is unreadable ({}); kept as '{}', starting empty", _path, _problem,
                     _setAside.empty() ? _path : _setAside);
}

std::string KeyValueStore::Encode(const std::map<std::string, Value, std::less<>>& values) {
    auto object = Core::FieldTree::MakeMap();
    // The visit hands each value to the tree as its own type, so text, numbers and booleans stay
    // distinct in the file.
    for (const auto& [key, value] : values)
        std::visit([&, &key = key](const auto& v) { object.Members().Insert(key, Core::FieldTree(v)); }, value);
    return Core::Json::WriteTree(object, true) + "\n";
}

bool KeyValueStore::Decode(std::string_view text, std::map<std::string, Value, std::less<>>& values,
                           std::string& error) {
    std::string syntax;
    auto json = Core::Json::ParseTree(text, &syntax);
    if (!json) {
        error = "not valid JSON (" + syntax + ")";
        return false;
    }
    if (json->GetKind() != Core::FieldTree::Kind::Map) {
        error = "not a JSON object";
        return false;
    }
    // Cleared only after the checks above, so text that is not a JSON object leaves the caller's
    // map untouched.
    values.clear();
    for (const auto& [key, v] : json->Members()) {
        using Kind = Core::FieldTree::Kind;
        if (v.GetKind() == Kind::Text) {
            values.emplace(key, v.Text());
        } else if (v.GetKind() == Kind::Bool) {
            values.emplace(key, v.Bool());
        } else if (v.GetKind() == Kind::Int) {
            values.emplace(key, v.Int());
        } else if (v.GetKind() == Kind::UInt && v.UInt() <= std::uint64_t(INT64_MAX)) {
            // The bound in the condition keeps this cast exact: 9223372036854775807 still fits,
            // while one more falls through to the error.
            values.emplace(key, static_cast<std::int64_t>(v.UInt()));
        } else if (v.GetKind() == Kind::Double) {
            values.emplace(key, v.Double());
        } else {
            // One null, list or nested object fails the whole text rather than being skipped, so a
            // later Save cannot quietly lose it.
            error = "the value of '" + key + "' is not a string, number or boolean";
            return false;
        }
    }
    return true;
}

}  // namespace Quorlin::Device
