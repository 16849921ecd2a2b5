#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/files/FileResult.h"

namespace Quorlin::Device {

/// The persistent key-value store of small settings: one flat JSON object in a file
/// (`settings.json` in the data folder). Values are typed; changes stay in memory until Save.
/// A file that cannot be read as a flat object is renamed aside and reported, never dropped.
class KeyValueStore {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    /// Opens the store kept in `path`, reading it when it exists.
    explicit KeyValueStore(std::string path);
    /// The store in the data folder's settings.json, opened on first use.
    static KeyValueStore& Default();

    bool HasKey(std::string_view key) const;
    /// The value of `key` when it holds that type, else `fallback`. An int reads as a float too.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, double value);
    void SetBool(std::string_view key, bool value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file atomically. Refused while the last read failed for another reason than a
    /// missing file, so that settings the store could not read are never written over.
    Core::FileResult Save();
    /// Reads the file again, dropping unsaved changes.
    void Reload();
    /// Whether a value was set or deleted since the file was last read or written whole: the
    /// file does not hold what this store answers.
    bool HasUnsavedChanges() const { return _unsaved; }

    const std::string& Path() const { return _path; }
    /// Why the last read found the file unusable (empty when it was fine or absent), and
    /// where the unusable file was moved.
    const std::string& Problem() const { return _problem; }
    const std::string& SetAsidePath() const { return _setAside; }

    /// The JSON step, kept in one place: a flat object to and from text.
    static std::string Encode(const std::map<std::string, Value, std::less<>>& values);
    /// False with `error` set when the text is not a flat object of strings, numbers and booleans.
    static bool Decode(std::string_view text, std::map<std::string, Value, std::less<>>& values, std::string& error);

private:
    void Load();
    template <class T>
    const T* Find(std::string_view key) const;

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    std::string _problem;
    std::string _setAside;
    Core::FileResult _readFailure;  ///< set while the last read failed (not for a missing file)
    bool _unsaved = false;
};

}  // namespace Quorlin::Device
