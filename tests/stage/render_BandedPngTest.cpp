#include "stage/render/textures/BandedPng.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "stage/render/textures/Texture.h"

namespace Quorlin::Stage {
namespace {

// Smooth ramps, flat runs, noise and every kind of alpha, so that each row filter gets chosen.
std::vector<std::uint8_t> Picture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            noise = noise * 1664525u + 1013904223u;
            const bool noisy = (y / 16) % 3 == 2;
            p[0] = static_cast<std::uint8_t>(noisy ? noise >> 24 : x * 3 + y);
            p[1] = static_cast<std::uint8_t>(noisy ? noise >> 16 : y * 2);
            p[2] = static_cast<std::uint8_t>((x / 8) % 2 ? 200 : 40);
            p[3] = static_cast<std::uint8_t>(x % 5 == 0 ? 0 : x % 5 == 1 ? 255 : (x + y) % 256);
        }
    return rgba;
}

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

// The offset of the n-th chunk of a type (its length field), or none.
std::size_t FindChunk(const std::vector<std::uint8_t>& png, const char* type, int nth = 0) {
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + ReadBigEndian(png.data() + at))
        if (std::memcmp(png.data() + at + 4, type, 4) == 0 && nth-- == 0) return at;
    return std::string::npos;
}

void FixCrc(std::vector<std::uint8_t>& png, std::size_t chunk) {
    const std::uint32_t length = ReadBigEndian(png.data() + chunk);
    const auto crc = static_cast<std::uint32_t>(crc32(0, png.data() + chunk + 4, length + 4));
    for (int i = 0; i < 4; ++i) png[chunk + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

TEST(BandedPngTest, DecodesWhatItEncodedAndAnyReaderAgrees) {
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 127}, {64, 128}, {33, 129}, {300, 300}, {17, 1000}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto rgba = Picture(width, height);
        const auto png = BandedPng::Encode(rgba.data(), width, height);

        auto straight = BandedPng::Decode(png, false, "page");
        ASSERT_TRUE(straight);
        EXPECT_EQ(straight->width, width);
        EXPECT_EQ(straight->height, height);
        EXPECT_TRUE(straight->rgba == rgba);

        auto premultiplied = BandedPng::Decode(png, true, "page");
        ASSERT_TRUE(premultiplied);
        auto expected = rgba;
        BandedPng::Premultiply(expected);
        EXPECT_TRUE(premultiplied->rgba == expected);

        // Without its band chunk it is a plain PNG, which libpng reads to the same pixels.
        auto plain = png;
        const std::size_t bands = FindChunk(plain, "stRP");
        ASSERT_NE(bands, std::string::npos);
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(bands),
                    plain.begin() + static_cast<std::ptrdiff_t>(bands + 12 + ReadBigEndian(plain.data() + bands)));
        EXPECT_FALSE(BandedPng::Decode(plain, false, "page"));
        const auto read = Texture::DecodePng(plain, {.premultiply = false}, "page");
        EXPECT_TRUE(read.rgba == rgba);
    }
}

TEST(BandedPngTest, RefusesPagesWhoseBandsDoNotHoldTogether) {
    const auto rgba = Picture(40, 300);  // three bands
    const auto good = BandedPng::Encode(rgba.data(), 40, 300);
    struct Case {
        const char* what;
        void (*spoil)(std::vector<std::uint8_t>&);
    } cases[] = {
        {"a byte of a band's data", [](auto& png) { png[FindChunk(png, "IDAT", 1) + 20] ^= 0x40; }},
        {"a band's data, its CRC mended",
         [](auto& png) {
             const std::size_t chunk = FindChunk(png, "IDAT", 1);
             png[chunk + 20] ^= 0x40;
             FixCrc(png, chunk);
         }},
        {"the Adler-32, its CRC mended",
         [](auto& png) {
             const std::size_t chunk = FindChunk(png, "IDAT", 2);
             png[chunk + 8 + ReadBigEndian(png.data() + chunk) - 1] ^= 1;
             FixCrc(png, chunk);
         }},
        {"the band count, its CRC mended",
         [](auto& png) {
             const std::size_t chunk = FindChunk(png, "stRP");
             png[chunk + 8 + 7] = 2;
             FixCrc(png, chunk);
         }},
        {"a page cut short", [](auto& png) { png.resize(png.size() / 2); }},
    };
    for (const auto& c : cases) {
        auto png = good;
        c.spoil(png);
        EXPECT_THROW(BandedPng::Decode(png, true, "page"), std::runtime_error) << c.what;
    }
}

}  // namespace
}  // namespace Quorlin::Stage
