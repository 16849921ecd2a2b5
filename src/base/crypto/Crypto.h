#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/crypto/Bytes.h"

namespace Quorlin::Core::Crypto {

constexpr std::size_t AesKeySize = 32;
constexpr std::size_t AesBlockSize = 16;

/// AES-256-CBC with PKCS#7 padding. Nothing when the key is not 32 bytes or the IV not 16.
std::optional<Bytes> AesEncrypt(ByteView key, ByteView iv, ByteView plain);
/// Nothing when the sizes are wrong, the length is not whole blocks or the padding is bad,
/// which is how a wrong key almost always shows (CBC carries no check of its own).
std::optional<Bytes> AesDecrypt(ByteView key, ByteView iv, ByteView cipher);

/// PBKDF2 (RFC 2898) with HMAC-SHA-1 or HMAC-SHA-256; `length` bytes of key.
Bytes Pbkdf2Sha1(std::string_view password, ByteView salt, int iterations, std::size_t length);
Bytes Pbkdf2Sha256(std::string_view password, ByteView salt, int iterations, std::size_t length);

std::array<std::uint8_t, 32> Sha256(ByteView data);
std::string Sha256Hex(ByteView data);
inline std::string Sha256Hex(std::string_view text) { return Sha256Hex(AsBytes(text)); }

std::array<std::uint8_t, 16> Md5(ByteView data);
std::string Md5Hex(ByteView data);
inline std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }

/// CRC-32 as zlib computes it; pass the previous result to continue over several pieces.
std::uint32_t Crc32(ByteView data, std::uint32_t previous = 0);
inline std::uint32_t Crc32(std::string_view text, std::uint32_t previous = 0) { return Crc32(AsBytes(text), previous); }

}  // namespace Quorlin::Core::Crypto
