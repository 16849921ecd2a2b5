/*
 * Builds the run's settings by layering flat JSON files into one key-value map, then answers typed
 * lookups from it. Read collects the layers in a fresh object through Overlay and runs Check once
 * at the end, so a failure throws before anything is installed. Install then moves the result into
 * a single process-wide object, which Instance hands out by reference. Until that happens the
 * object is empty and the getters return their fallbacks.
 */
#include "framework/config/GameConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/crypto/Bytes.h"
#include "framework/storage/CipherSettings.h"

namespace Quorlin::Core {
namespace {

namespace fs = std::filesystem;

// Created on first use, so it does not depend on the initialization order of other statics.
// Install assigns into this same object, so references taken earlier stay valid but see the new
// values.
GameConfig& CurrentGameConfig() {
    static GameConfig config;
    return config;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GameConfigError("cannot read the settings file " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empty text passes, so callers compare the length as well.
bool IsHex(std::string_view text, bool lowercaseOnly) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        if (c >= '0' && c <= '9') return true;
        if (c >= 'a' && c <= 'f') return true;
        return !lowercaseOnly && c >= 'A' && c <= 'F';
    });
}

// host:port with a name of letters, digits, '.' and '-' and a port of 1..65535.
bool IsHostAndPort(std::string_view text) {
    // Splits at the last colon: "a:b:80" gives the name "a:b", which the character test then
    // refuses.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const auto name = text.substr(0, colon), port = text.substr(colon + 1);
    const bool nameOk = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    // At most five digits keeps std::stoi in range: "99999" still converts and is then refused as
    // above 65535.
    if (!nameOk || port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int number = std::stoi(std::string(port));
    return number >= 1 && number <= 65535;
}

void Refuse(std::string_view key, std::string_view want) {
    throw GameConfigError("the setting '" + std::string(key) + "' " + std::string(want));
}

}  // namespace

GameConfig::GameConfig(Values values) : _values(std::move(values)) {}

GameConfig GameConfig::Read(const std::string& contentFolder, const std::string& overlayFile) {
    GameConfig config;
    const fs::path folder = fs::path(contentFolder) / ConfigFolder;
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, leaving just the overlay file, if one is named.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes it predictable which file wins a key, so
    // "b.json" overrides "a.json".
    std::sort(files.begin(), files.end());
    for (const auto& file : files) config.Overlay(ReadWhole(file), file.string());
    if (!overlayFile.empty()) config.Overlay(ReadWhole(overlayFile), overlayFile);
    // Checked after all layers, so only the winning value of each key has to be well formed.
    config.Check();
    return config;
}

void GameConfig::Overlay(std::string_view text, const std::string& source) {
    // Decoded into a separate map, so text that fails to parse leaves the current values
    // untouched.
    Values values;
    std::string error;
    if (!Device::KeyValueStore::Decode(text, values, error)) throw GameConfigError(source + ": " + error);
    // Replaces the whole value, its type included; keys the text does not mention keep theirs.
    for (auto& [key, value] : values) _values.insert_or_assign(key, std::move(value));
}

void GameConfig::Check() const {
    // Types come first because the getters treat a wrong type as missing: a numeric host would
    // read as empty text and be reported as a bad form. Absent keys pass.
    for (const auto key : {HostKey, CaFileKey, SigningKeyKey, SavePasswordKey, SaveSaltKey}) {
        const auto it = _values.find(key);
        if (it != _values.end() && !std::holds_alternative<std::string>(it->second)) Refuse(key, "must be a text");
    }
    if (Has(DevelopmentBuildKey) && !std::holds_alternative<bool>(_values.find(DevelopmentBuildKey)->second))
        Refuse(DevelopmentBuildKey, "must be true or false");
    if (Has(HostKey) && !IsHostAndPort(Host())) Refuse(HostKey, "must read host:port");
    if (Has(SigningKeyKey) && (SigningKey().size() != SigningKeyLength || !IsHex(SigningKey(), true)))
        Refuse(SigningKeyKey, "must hold 24 lowercase hexadecimal digits");
    if (Has(SavePasswordKey) && (SavePassword().size() != SavePasswordLength || !IsHex(SavePassword(), false)))
        Refuse(SavePasswordKey, "must hold 32 hexadecimal digits");
    if (Has(SaveSaltKey) && (SaveSalt().size() != SaveSaltLength || !IsHex(SaveSalt(), false)))
        Refuse(SaveSaltKey, "must hold 16 hexadecimal digits");
}

const GameConfig& GameConfig::Instance() { return CurrentGameConfig(); }

void GameConfig::Install(GameConfig config) { CurrentGameConfig() = std::move(config); }

std::string GameConfig::HostUrl() const { return Has(HostKey) ? "https://" + Host() + "/" : std::string(); }

std::optional<Aes::AesConfig> GameConfig::SaveCipher(std::string* error) const {
    auto refuse = [&](std::string_view key) -> std::optional<Aes::AesConfig> {
        if (error) *error = "the setting '" + std::string(key) + "' is missing or malformed";
        return std::nullopt;
    };
    // A missing key and a value that is not text both read as empty, so this one test covers them.
    if (SavePassword().empty()) return refuse(SavePasswordKey);
    if (SaveSalt().size() != SaveSaltLength) return refuse(SaveSaltKey);
    // Hands the values over under the key names CipherSettings expects; its Read decides the final
    // result.
    CipherSettings::Settings settings;
    if (Has(SavePasswordKey)) settings.emplace(std::string(CipherSettings::PasswordKey), SavePassword());
    if (Has(SaveSaltKey)) settings.emplace(std::string(CipherSettings::SaltKey), SaveSalt());
    return CipherSettings::Read(settings, error);
}

// Returns a copy, so the text stays valid after the settings are replaced.
std::string GameConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = _values.find(key);
    const auto* text = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text ? *text : std::string(fallback);
}

std::int64_t GameConfig::GetInt(std::string_view key, std::int64_t fallback) const {
    const auto it = _values.find(key);
    // Only a stored integer counts; a bool or a text gives the fallback, with no conversion.
    const auto* number = it == _values.end() ? nullptr : std::get_if<std::int64_t>(&it->second);
    return number ? *number : fallback;
}

bool GameConfig::GetBool(std::string_view key, bool fallback) const {
    const auto it = _values.find(key);
    const auto* flag = it == _values.end() ? nullptr : std::get_if<bool>(&it->second);
    return flag ? *flag : fallback;
}

}  // namespace Quorlin::Core
