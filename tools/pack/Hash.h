#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorlin::Game::Pack {

/// SHA-256 of the bytes, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
/// CRC-32 (zip polynomial) of the bytes.
std::uint32_t Crc32(std::string_view bytes);

/// Builds a cache key from several parts, each length-prefixed so that parts never run together.
class KeyBuilder {
public:
    KeyBuilder& Add(std::string_view part);
    std::string Key() const { return Sha256Hex(_text); }

private:
    std::string _text;
};

}  // namespace Quorlin::Game::Pack
