/*
 * Hashes byte strings through OpenSSL and zlib, and gathers the parts of a cache key into one text
 * that is hashed when the key is asked for.
 */
#include "pack/Hash.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

namespace Quorlin::Game::Pack {

// TODO(base): switch to Core's SHA-256 and CRC-32 once they land.
std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3f gives "3f".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

std::uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        // zlib takes the length as a uInt, so long input goes through in chunks of at most 1 GiB,
        // each carrying on from the last value.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = crc32(crc, data, chunk);
        data += chunk;
        left -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// "ab", "c" gives "2:ab1:c" and "a", "bc" gives "1:a2:bc", so the keys differ.
KeyBuilder& KeyBuilder::Add(std::string_view part) {
    _text += std::to_string(part.size());
    _text += ':';
    _text += part;
    return *this;
}

}  // namespace Quorlin::Game::Pack
