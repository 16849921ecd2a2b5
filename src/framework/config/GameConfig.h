#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "device/KeyValueStore.h"
#include "framework/storage/Aes.h"

namespace Quorlin::Core {

/// Thrown when a settings file cannot be read or a known key has the wrong form. The text names
/// the file and the key, never the value.
class GameConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The deployment's settings: server host, trusted certificates, the request-signing key and the
/// save cipher's pass phrase and salt. They come from the content folder's config/*.json (the
/// development values) with an optional file laid over them (`--config FILE`). Values are
/// secrets or addresses: nothing here writes them to a log or into an error text.
class GameConfig {
public:
    using Value = Device::KeyValueStore::Value;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view ConfigFolder = "config";
    static constexpr std::string_view HostKey = "host";                          ///< "host:port"
    static constexpr std::string_view CaFileKey = "caFile";                      ///< extra trusted CA file
    static constexpr std::string_view SigningKeyKey = "signingKey";              ///< 24 lowercase hex digits
    static constexpr std::string_view SavePasswordKey = "savePassword";          ///< 32 hex digits
    static constexpr std::string_view SaveSaltKey = "saveSalt";                  ///< 16 hex digits
    static constexpr std::string_view DevelopmentBuildKey = "developmentBuild";  ///< bool
    static constexpr std::size_t SigningKeyLength = 24;
    static constexpr std::size_t SavePasswordLength = 32;
    static constexpr std::size_t SaveSaltLength = 16;

    GameConfig() = default;
    explicit GameConfig(Values values);

    /// Reads every `<contentFolder>/config/*.json` in name order (a later file wins a key), then
    /// `overlayFile` when it is not empty, and checks the known keys. Throws GameConfigError.
    static GameConfig Read(const std::string& contentFolder, const std::string& overlayFile = {});
    /// Lays the flat JSON object `text` over these values; `source` names it in errors.
    void Overlay(std::string_view text, const std::string& source);
    /// Throws GameConfigError when a known key that is present has the wrong type or form.
    void Check() const;

    /// The settings of this run (empty until Install).
    static const GameConfig& Instance();
    static void Install(GameConfig config);

    std::string Host() const { return GetString(HostKey); }
    /// "https://" + host + "/": the server address the request controller starts with.
    std::string HostUrl() const;
    std::string CaFile() const { return GetString(CaFileKey); }
    std::string SigningKey() const { return GetString(SigningKeyKey); }
    std::string SavePassword() const { return GetString(SavePasswordKey); }
    std::string SaveSalt() const { return GetString(SaveSaltKey); }
    bool DevelopmentBuild() const { return GetBool(DevelopmentBuildKey); }
    /// The save cipher built from `savePassword` and `saveSalt`; nothing with `error` set when
    /// either is missing or malformed.
    std::optional<Aes::AesConfig> SaveCipher(std::string* error = nullptr) const;

    bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    const Values& All() const { return _values; }

private:
    Values _values;
};

}  // namespace Quorlin::Core
