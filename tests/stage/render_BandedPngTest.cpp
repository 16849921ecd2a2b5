#include "stage/render/textures/BandedPng.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, 0);
    FixCrc(png, png.size() - 12 - data.size());
}

// Puts `data` in place of the chunk's data at `chunk`, its CRC made to hold.
void ReplaceChunkData(std::vector<std::uint8_t>& png, std::size_t chunk, const std::vector<std::uint8_t>& data) {
    const std::uint32_t length = ReadBigEndian(png.data() + chunk);
    std::vector<std::uint8_t> replaced(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(chunk));
    const std::string type(reinterpret_cast<const char*>(png.data() + chunk + 4), 4);
    PutChunk(replaced, type.c_str(), data);
    replaced.insert(replaced.end(), png.begin() + static_cast<std::ptrdiff_t>(chunk + 12 + length), png.end());
    png = std::move(replaced);
}

// A banded page of RGBA rows `width` pixels wide, written here from the filtered rows as they stand
// (each its filter byte, then its bytes), `bandRows` rows a band: rows the writer would never make.
std::vector<std::uint8_t> BandedFromRows(int width, std::uint32_t bandRows,
                                         const std::vector<std::vector<std::uint8_t>>& rows) {
    const auto height = static_cast<std::uint32_t>(rows.size());
    const std::uint32_t bands = (height + bandRows - 1) / bandRows;
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    std::vector<std::uint8_t> info;
    PutBigEndian(info, bandRows);
    PutBigEndian(info, bands);
    PutChunk(png, "stRP", info);
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
    for (std::uint32_t band = 0; band < bands; ++band) {
        std::vector<std::uint8_t> filtered;
        for (std::uint32_t r = band * bandRows; r < std::min(height, (band + 1) * bandRows); ++r)
            filtered.insert(filtered.end(), rows[r].begin(), rows[r].end());
        std::vector<std::uint8_t> compressed(compressBound(static_cast<uLong>(filtered.size())) + 64);
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        stream.next_out = compressed.data();
        stream.avail_out = static_cast<uInt>(compressed.size());
        const bool last = band + 1 == bands;
        EXPECT_EQ(deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH), last ? Z_STREAM_END : Z_OK);
        compressed.resize(compressed.size() - stream.avail_out);
        PutChunk(png, "IDAT", compressed);
    }
    deflateEnd(&stream);
    PutChunk(png, "IEND", {});
    return png;
}

// Rows of `width` pixels of arbitrary bytes, each behind its filter byte.
std::vector<std::vector<std::uint8_t>> FilteredRows(int width, const std::vector<std::uint8_t>& filters) {
    std::vector<std::vector<std::uint8_t>> rows;
    for (std::size_t r = 0; r < filters.size(); ++r) {
        std::vector<std::uint8_t> row{filters[r]};
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * 4; ++i)
            row.push_back(static_cast<std::uint8_t>(r * 37 + i * 11 + i * i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The same page without its band chunk: a plain PNG, which libpng reads.
std::vector<std::uint8_t> WithoutBands(std::vector<std::uint8_t> png) {
    const std::size_t bands = FindChunk(png, "stRP");
    png.erase(png.begin() + static_cast<std::ptrdiff_t>(bands),
              png.begin() + static_cast<std::ptrdiff_t>(bands + 12 + ReadBigEndian(png.data() + bands)));
    return png;
}

std::string DecodeError(const std::vector<std::uint8_t>& png) {
    try {
        BandedPng::Decode(png, false, "page_3.png");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

constexpr std::uint8_t kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4;

// Five rows in bands of two: the bands start at rows 0, 2 and 4, and are decoded side by side, so a
// band's top row that reads the row above would read what another thread is still writing.
TEST(BandedPngTest, ABandsTopRowMayNotReadTheRowAboveWhichAnotherBandHolds) {
    constexpr const char* kReadsAbove = "a band's top row reads the row above";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> filters;
        const char* error;  // none: decoded as libpng decodes it
    } cases[] = {
        {"no filter anywhere", {kNone, kNone, kNone, kNone, kNone}, nullptr},
        {"Sub at the band tops, Up and Paeth below them", {kSub, kUp, kSub, kPaeth, kSub}, nullptr},
        {"None and Sub at the band tops, Average below them", {kNone, kAverage, kSub, kAverage, kNone}, nullptr},
        {"Up at the second band's top", {kNone, kNone, kUp, kNone, kNone}, kReadsAbove},
        {"Average at the second band's top", {kSub, kSub, kAverage, kSub, kSub}, kReadsAbove},
        {"Paeth at the second band's top", {kNone, kUp, kPaeth, kUp, kNone}, kReadsAbove},
        {"Up at the last band's top", {kNone, kNone, kNone, kNone, kUp}, kReadsAbove},
        {"Average at the last band's top", {kSub, kAverage, kSub, kAverage, kAverage}, kReadsAbove},
        {"Paeth at the last band's top", {kNone, kPaeth, kNone, kPaeth, kPaeth}, kReadsAbove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto png = BandedFromRows(3, 2, FilteredRows(3, c.filters));
        // Without its band chunk any reader takes it: only the bands make the difference.
        const auto read = Texture::DecodePng(WithoutBands(png), {.premultiply = false}, "page_3.png");
        ASSERT_EQ(read.rgba.size(), 3u * 5 * 4);
        if (!c.error) {
            std::optional<BandedPng::Image> decoded;
            ASSERT_NO_THROW(decoded = BandedPng::Decode(png, false, "page_3.png"));
            ASSERT_TRUE(decoded);
            EXPECT_TRUE(decoded->rgba == read.rgba);
            continue;
        }
        const std::string error = DecodeError(png);
        EXPECT_NE(error.find("page_3.png"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A filter PNG does not have, within a band.
    const std::string error = DecodeError(BandedFromRows(3, 2, FilteredRows(3, {kNone, 5, kNone, kNone, kNone})));
    EXPECT_NE(error.find("unknown row filter"), std::string::npos) << error;
}

// Where a chunk's data ends and its CRC starts.
std::size_t CrcAt(const std::vector<std::uint8_t>& png, std::size_t chunk) {
    return chunk + 8 + ReadBigEndian(png.data() + chunk);
}

// Writes `check` as the page's Adler-32 (the last four bytes of the last band), its CRC mended.
void SetAdler(std::vector<std::uint8_t>& png, std::uint32_t check) {
    std::size_t last = 0;
    for (int nth = 0; FindChunk(png, "IDAT", nth) != std::string::npos; ++nth) last = FindChunk(png, "IDAT", nth);
    for (int i = 0; i < 4; ++i) png[CrcAt(png, last) - 4 + i] = static_cast<std::uint8_t>(check >> (24 - 8 * i));
    FixCrc(png, last);
}

std::uint32_t AdlerOf(const std::vector<std::vector<std::uint8_t>>& rows) {
    uLong check = adler32(0, nullptr, 0);
    for (const auto& row : rows) check = adler32(check, row.data(), static_cast<uInt>(row.size()));
    return static_cast<std::uint32_t>(check);
}

// Pages whose bands are each sound deflate data but whose checks or counts do not hold: each is
// refused with what is wrong, none read past its bytes.
TEST(BandedPngTest, RefusesABandWhoseChecksDoNotHoldOrWhoseCountsDoNotAddUp) {
    const auto rows = FilteredRows(3, {kNone, kUp, kSub, kPaeth, kNone});
    const auto good = BandedFromRows(3, 2, rows);
    ASSERT_TRUE(BandedPng::Decode(good, false, "page_3.png"));
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        const char* error;
    } cases[] = {
        {"the middle band's CRC", [](auto& png) { png[CrcAt(png, FindChunk(png, "IDAT", 1))] ^= 1; },
         "a band's CRC does not hold"},
        {"the first band's CRC", [](auto& png) { png[CrcAt(png, FindChunk(png, "IDAT", 0)) + 3] ^= 0x80; },
         "a band's CRC does not hold"},
        {"the Adler-32, its CRC mended", [&](auto& png) { SetAdler(png, AdlerOf(rows) ^ 0x10000); },
         "its Adler-32 does not hold"},
        {"the middle band's rows changed, the Adler-32 of the first ones",
         [&](auto& png) {
             auto other = rows;
             other[3][5] ^= 0x55;
             png = BandedFromRows(3, 2, other);
             SetAdler(png, AdlerOf(rows));
         },
         "its Adler-32 does not hold"},
        {"so many rows a band that the band count wraps to none, and no band",
         [](auto& png) {
             ReplaceChunkData(png, FindChunk(png, "stRP"), {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0});
             for (std::size_t chunk; (chunk = FindChunk(png, "IDAT")) != std::string::npos;)
                 png.erase(png.begin() + static_cast<std::ptrdiff_t>(chunk),
                           png.begin() + static_cast<std::ptrdiff_t>(CrcAt(png, chunk) + 4));
         },
         "its bands do not match its size"},
        {"a page of one band that holds the zlib header and two bytes",
         [](auto& png) {
             png = BandedFromRows(3, 2, FilteredRows(3, {kNone, kNone}));
             ReplaceChunkData(png, FindChunk(png, "IDAT"), {0x78, 0xda, 0x03, 0x00});
         },
         "broken band data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto png = good;
        c.spoil(png);
        const std::string error = DecodeError(png);
        EXPECT_NE(error.find("page_3.png"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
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

// Flat pages a few pixels wide: a row and its filter byte repeat the row above, so the stream's last
// match runs across the start of the last row and the inflater still owes bytes of it when it has
// taken every byte of input (the end of the last block sits in the same byte as the match's end).
TEST(BandedPngTest, DecodesNarrowFlatPagesWhoseLastMatchOutlastsTheInput) {
    std::vector<std::string> unread;
    for (int width = 1; width <= 64; ++width)
        for (int height : {1, 2, 3, 4, 5, 6, 129, 130})
            for (int fill : {0x00, 0x7f, 0xff}) {
                const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4,
                                                     static_cast<std::uint8_t>(fill));
                const auto png = BandedPng::Encode(rgba.data(), width, height);
                const std::string page =
                    std::to_string(width) + "x" + std::to_string(height) + " of " + std::to_string(fill);
                try {
                    const auto decoded = BandedPng::Decode(png, false, page);
                    if (!decoded || decoded->rgba != rgba) unread.push_back(page + ": other pixels");
                } catch (const std::runtime_error& error) {
                    unread.push_back(error.what());
                }
            }
    EXPECT_EQ(unread, std::vector<std::string>{});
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
