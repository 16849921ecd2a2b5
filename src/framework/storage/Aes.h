#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/crypto/Bytes.h"
#include "framework/storage/ICrypter.h"

namespace Quorlin::Core {

/// Thrown when a cipher text cannot be decoded (bad Base64, wrong key or padding) or the
/// configuration cannot derive a key.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The string cipher of the stored settings: AES-256-CBC with PKCS#7 padding, key and IV derived
/// together by PBKDF2 with HMAC-SHA-1, cipher text in standard Base64. The text forms hash the pass
/// phrase with SHA-256 first. The IV comes from the configuration, so equal texts give equal
/// cipher texts: data already stored can only be read back with the same configuration.
class Aes : public ICrypter {
public:
    struct AesConfig {
        std::string password;
        Bytes salt;
        int iterations = 0;
    };

    explicit Aes(AesConfig config) : _config(std::move(config)) {}

    std::string Encrypt(std::string_view input) const override;
    std::string Decrypt(std::string_view input) const override;

    static std::string Encrypt(std::string_view input, std::string_view password, ByteView salt, int iterations);
    static std::string Decrypt(std::string_view input, std::string_view password, ByteView salt, int iterations);
    static Bytes Encrypt(ByteView input, ByteView password, ByteView salt, int iterations);
    static Bytes Decrypt(ByteView input, ByteView password, ByteView salt, int iterations);

private:
    AesConfig _config;
};

}  // namespace Quorlin::Core
