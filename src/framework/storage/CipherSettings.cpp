/*
 * Builds the cipher configuration from the game's settings, or explains why it cannot. The
 * password is checked before the salt, so when both are wrong the error names the password only.
 */
#include "framework/storage/CipherSettings.h"

#include <variant>

#include "framework/config/GameConfig.h"

namespace Quorlin::Core {
namespace {

// Null both for a missing key and for a value that is not a string, so callers treat the two
// alike.
const std::string* Text(const CipherSettings::Settings& settings, std::string_view key) {
    const auto it = settings.find(key);
    return it == settings.end() ? nullptr : std::get_if<std::string>(&it->second);
}

std::optional<Bytes> FromHex(std::string_view hex) {
    // Two digits make one byte, so an odd length cannot be whole bytes.
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "a3" gives 10 * 16 + 3 = 163.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::optional<Aes::AesConfig> Refuse(std::string* error, std::string reason) {
    // Callers that do not want the reason may pass null.
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<Aes::AesConfig> CipherSettings::Read(const Settings& settings, std::string* error) {
    const std::string* password = Text(settings, PasswordKey);
    if (!password || password->empty())
        return Refuse(error, "the setting '" + std::string(PasswordKey) + "' is missing or empty");
    const std::string* saltText = Text(settings, SaltKey);
    auto salt = saltText ? FromHex(*saltText) : std::nullopt;
    // The size needs its own check, because an empty text decodes successfully to no bytes.
    if (!salt || salt->size() != SaltSize)
        return Refuse(error, "the setting '" + std::string(SaltKey) + "' must hold " + std::to_string(SaltSize) +
                                 " bytes in hexadecimal");
    return Aes::AesConfig{*password, std::move(*salt), Iterations};
}

std::optional<Aes::AesConfig> CipherSettings::Read(const GameConfig& config, std::string* error) {
    return Read(config.All(), error);
}

}  // namespace Quorlin::Core
