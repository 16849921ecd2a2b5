#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "device/KeyValueStore.h"
#include "framework/storage/Aes.h"

namespace Quorlin::Core {

/// The stored settings cipher's configuration. The pass phrase and the salt are not part of the
/// program: they come from the game configuration the app is started with, under the keys below.
class GameConfig;

class CipherSettings {
public:
    using Settings = std::map<std::string, Device::KeyValueStore::Value, std::less<>>;

    static constexpr std::string_view PasswordKey = "savePassword";  ///< text
    static constexpr std::string_view SaltKey = "saveSalt";          ///< hexadecimal
    static constexpr std::size_t SaltSize = 8;
    /// Fixed: data already stored can only be read back with the same count.
    static constexpr int Iterations = 4;

    /// The configuration, or nothing with `error` set when a key is missing or malformed.
    static std::optional<Aes::AesConfig> Read(const Settings& settings, std::string* error = nullptr);
    /// The same from the settings of a run.
    static std::optional<Aes::AesConfig> Read(const GameConfig& config, std::string* error = nullptr);
};

}  // namespace Quorlin::Core
