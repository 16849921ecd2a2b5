/*
 * Encrypts and decrypts stored text with a key and IV derived from a password, a salt and an
 * iteration count. The member functions pass the configuration to the static text forms, which
 * hash the password, convert to or from Base64 and call the byte forms. Each failing step throws
 * CipherError.
 */
#include "framework/storage/Aes.h"

#include "base/crypto/Base64.h"
#include "base/crypto/Crypto.h"

namespace Quorlin::Core {
namespace {

struct KeyAndIv {
    Bytes key;
    Bytes iv;
};

KeyAndIv Derive(ByteView password, ByteView salt, int iterations) {
    // The view carries its length, so zero bytes in a hashed password do not cut it short.
    const std::string_view secret(reinterpret_cast<const char*>(password.data()), password.size());
    Bytes stream = Crypto::Pbkdf2Sha1(secret, salt, iterations, Crypto::AesKeySize + Crypto::AesBlockSize);
    if (stream.empty()) throw CipherError("cannot derive a key with " + std::to_string(iterations) + " iterations");
    // The first AesKeySize bytes are the key and the rest the IV: 32 and 16 of 48 for AES-256.
    // Changing this order would make stored data unreadable.
    const auto split = stream.begin() + static_cast<std::ptrdiff_t>(Crypto::AesKeySize);
    return {Bytes(stream.begin(), split), Bytes(split, stream.end())};
}

// Used by the text forms only; the byte forms take the password as it is, so the same password
// gives a different key there.
std::array<std::uint8_t, 32> PasswordBytes(std::string_view password) { return Crypto::Sha256(AsBytes(password)); }

}  // namespace

Bytes Aes::Encrypt(ByteView input, ByteView password, ByteView salt, int iterations) {
    const auto [key, iv] = Derive(password, salt, iterations);
    auto cipher = Crypto::AesEncrypt(key, iv, input);
    if (!cipher) throw CipherError("cannot encrypt");
    return std::move(*cipher);
}

Bytes Aes::Decrypt(ByteView input, ByteView password, ByteView salt, int iterations) {
    const auto [key, iv] = Derive(password, salt, iterations);
    auto plain = Crypto::AesDecrypt(key, iv, input);
    if (!plain) throw CipherError("the cipher text does not decrypt with this key (length or padding)");
    return std::move(*plain);
}

std::string Aes::Encrypt(std::string_view input, std::string_view password, ByteView salt, int iterations) {
    // Padding always adds 1 to 16 bytes: a text of 5 bytes becomes 16 and then 24 Base64
    // characters, one of 16 bytes becomes 32 and then 44.
    return Base64::Encode(Encrypt(AsBytes(input), PasswordBytes(password), salt, iterations));
}

std::string Aes::Decrypt(std::string_view input, std::string_view password, ByteView salt, int iterations) {
    const auto cipher = Base64::Decode(input);
    if (!cipher) throw CipherError("the cipher text is not Base64");
    return AsText(Decrypt(*cipher, PasswordBytes(password), salt, iterations));
}

std::string Aes::Encrypt(std::string_view input) const {
    return Encrypt(input, _config.password, _config.salt, _config.iterations);
}

std::string Aes::Decrypt(std::string_view input) const {
    return Decrypt(input, _config.password, _config.salt, _config.iterations);
}

}  // namespace Quorlin::Core
