/*
 * Builds small PNG images for tests without a compressor, by wrapping raw rows in a stored deflate
 * block and adding the lengths and checksums that the format demands.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/crypto/Crypto.h"
#include "stage/assets/BundleCache.h"

namespace Quorlin::Testing {

/// An RGBA8 PNG of one colour, written with stored (uncompressed) deflate blocks.
inline std::string SolidPng(std::uint32_t width, std::uint32_t height, std::uint32_t rgba) {
    // PNG integers are big-endian. Pixels go through here too, so 0xff0000ff becomes the bytes ff
    // 00 00 ff, opaque red.
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
    };
    // The length counts the data alone, while the CRC covers the type and the data.
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        be32(out, Core::Crypto::Crc32(body));
    };
    std::string raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (std::uint32_t x = 0; x < width; ++x) be32(raw, rgba);
    }
    std::string z = "\x78\x01";
    z += '\x01';  // one final stored block (images here stay under 64 KiB)
    // The length field has 16 bits, so height * (1 + 4 * width) must stay at or below 65535: 127
    // by 128 gives 65152 and fits, 128 by 128 gives 65664 and does not.
    auto size = static_cast<std::uint16_t>(raw.size());
    z += static_cast<char>(size & 0xff), z += static_cast<char>(size >> 8);
    // Deflate wants the length repeated as its complement.
    z += static_cast<char>(~size & 0xff), z += static_cast<char>((~size >> 8) & 0xff);
    z += raw;
    // Adler-32 runs over the raw bytes, not over the block header.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    be32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    be32(header, width);
    be32(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

}  // namespace Quorlin::Testing
