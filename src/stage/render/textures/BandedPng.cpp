#include "stage/render/textures/BandedPng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "base/ParallelFor.h"

namespace Quorlin::Stage::BandedPng {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Ancillary, private, unsafe to copy: an editor that changes the pixels must drop it.
constexpr char kBandChunk[] = "stRP";
constexpr int kChannels = 4;
constexpr std::uint32_t kLargestSide = 16384;

enum Filter : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, std::span<const std::uint8_t> data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

int PaethPredictor(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

// Filters one row with `filter` into out (the filter byte, then the row); `above` is the row
// above, or null at a band's top.
void ApplyFilter(Filter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t stride,
                 std::uint8_t* out) {
    out[0] = filter;
    std::uint8_t* filtered = out + 1;
    for (std::size_t i = 0; i < stride; ++i) {
        const int left = i >= kChannels ? row[i - kChannels] : 0;
        const int up = above ? above[i] : 0;
        const int upLeft = above && i >= kChannels ? above[i - kChannels] : 0;
        int predicted = 0;
        switch (filter) {
            case None:
                predicted = 0;
                break;
            case Sub:
                predicted = left;
                break;
            case Up:
                predicted = up;
                break;
            case Average:
                predicted = (left + up) / 2;
                break;
            case Paeth:
                predicted = PaethPredictor(left, up, upLeft);
                break;
        }
        filtered[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// The filter that leaves the smallest sum of the row's bytes read as signed: the usual guess at
// what compresses best. A band's top row may not read the row above.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t stride, std::uint8_t* out,
               std::vector<std::uint8_t>& trial) {
    trial.resize(stride + 1);
    std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
    const int filters = above ? 5 : 2;
    for (int f = 0; f < filters; ++f) {
        ApplyFilter(static_cast<Filter>(f), row, above, stride, trial.data());
        std::uint64_t sum = 0;
        for (std::size_t i = 1; i <= stride; ++i)
            sum += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(trial[i])));
        if (sum < best) {
            best = sum;
            std::memcpy(out, trial.data(), stride + 1);
        }
    }
}

// Reverses a row's filter in place; `above` is the unfiltered row above, or null at a band's top.
void Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t stride,
              const std::string& name) {
    switch (filter) {
        case None:
            return;
        case Sub:
            for (std::size_t i = kChannels; i < stride; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - kChannels]);
            return;
        default:
            break;
    }
    if (!above) throw std::runtime_error("texture " + name + ": a band's top row reads the row above");
    switch (filter) {
        case Up:
            for (std::size_t i = 0; i < stride; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            return;
        case Average:
            for (std::size_t i = 0; i < stride; ++i) {
                const unsigned left = i >= kChannels ? row[i - kChannels] : 0;
                row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
            }
            return;
        case Paeth:
            for (std::size_t i = 0; i < stride; ++i) {
                const int left = i >= kChannels ? row[i - kChannels] : 0;
                const int upLeft = i >= kChannels ? above[i - kChannels] : 0;
                row[i] = static_cast<std::uint8_t>(row[i] + PaethPredictor(left, above[i], upLeft));
            }
            return;
        default:
            throw std::runtime_error("texture " + name + ": unknown row filter");
    }
}

struct Chunk {
    const std::uint8_t* type;  // the type, then the data, then the CRC
    std::uint32_t length;
    const std::uint8_t* Data() const { return type + 4; }
    bool Is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
    bool CrcHolds() const { return crc32(0, type, static_cast<uInt>(4 + length)) == ReadBigEndian(type + 4 + length); }
};

// Inflates a band's IDAT data, row by row, straight into the image: a raw deflate stream that
// starts at a block of its own (after the zlib header in the first band) and ends where the next
// band starts (before the Adler-32 in the last).
class BandReader {
public:
    BandReader(std::span<const std::uint8_t> data, const std::string& name) : _name(name) {
        if (inflateInit2(&_stream, -MAX_WBITS) != Z_OK) throw Broken("no inflater");
        _stream.next_in = const_cast<Bytef*>(data.data());
        _stream.avail_in = static_cast<uInt>(data.size());
    }
    BandReader(const BandReader&) = delete;
    BandReader& operator=(const BandReader&) = delete;
    ~BandReader() { inflateEnd(&_stream); }

    /// Fills `out` with the next `size` bytes of the band, and adds them to its Adler-32.
    void Read(std::uint8_t* out, std::size_t size) {
        _stream.next_out = out;
        _stream.avail_out = static_cast<uInt>(size);
        // The inflater may hold output it owes with all the input taken (the last match of the
        // stream, cut by the end of a row): it is asked even then, and only no progress at all
        // (Z_BUF_ERROR) means the band has run out.
        while (_stream.avail_out > 0) {
            if (_ended) throw Broken("a band ends before its rows");
            const int result = inflate(&_stream, Z_SYNC_FLUSH);
            if (result == Z_STREAM_END)
                _ended = true;
            else if (result == Z_BUF_ERROR)
                throw Broken("a band ends before its rows");
            else if (result != Z_OK)
                throw Broken("broken band data");
        }
        _check = adler32(_check, out, static_cast<uInt>(size));
    }

    /// After the band's last row: its data must be used up, and only the last band ends the stream.
    void Finish(bool last) {
        // What is left is the flush's empty block, or the last block's end: it gives no bytes. The
        // end may already be in the inflater with no input left, so it is asked until it makes no
        // progress.
        for (int tries = 0; !_ended && tries < 4; ++tries) {
            std::uint8_t spare = 0;
            _stream.next_out = &spare;
            _stream.avail_out = 1;
            const int result = inflate(&_stream, Z_SYNC_FLUSH);
            if (_stream.avail_out == 0) throw Broken("a band holds more than its rows");
            if (result == Z_STREAM_END)
                _ended = true;
            else if (result == Z_BUF_ERROR)
                break;
            else if (result != Z_OK)
                throw Broken("broken band data");
        }
        if (_stream.avail_in > 0 || _ended != last) throw Broken("broken band data");
    }

    /// The Adler-32 of the bytes read, begun afresh for the band.
    uLong Check() const { return _check; }

private:
    std::runtime_error Broken(const char* why) const { return std::runtime_error("texture " + _name + ": " + why); }

    const std::string& _name;
    z_stream _stream{};
    bool _ended = false;
    uLong _check = adler32(0, nullptr, 0);
};

}  // namespace

void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        // Rounded a*c/255 keeps white at full alpha exact.
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

std::vector<std::uint8_t> Encode(const std::uint8_t* rgba, int width, int height, int level) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a banded PNG needs a size");
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    const int bands = (height + kBandRows - 1) / kBandRows;

    std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    std::vector<std::uint8_t> bandInfo;
    PutBigEndian(bandInfo, kBandRows);
    PutBigEndian(bandInfo, static_cast<std::uint32_t>(bands));
    PutChunk(out, kBandChunk, bandInfo);

    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("no deflater");
    std::vector<std::uint8_t> filtered, trial, compressed, buffer(1 << 16);
    for (int band = 0; band < bands; ++band) {
        const int top = band * kBandRows, rows = std::min(kBandRows, height - top);
        filtered.resize(static_cast<std::size_t>(rows) * (stride + 1));
        for (int r = 0; r < rows; ++r) {
            const std::uint8_t* row = rgba + static_cast<std::size_t>(top + r) * stride;
            FilterRow(row, r == 0 ? nullptr : row - stride, stride, filtered.data() + r * (stride + 1), trial);
        }
        const bool last = band == bands - 1;
        const int flush = last ? Z_FINISH : Z_FULL_FLUSH;
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        compressed.clear();
        int result = Z_OK;
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            result = deflate(&stream, flush);
            compressed.insert(compressed.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (last ? result == Z_OK : stream.avail_out == 0);
        if (result != (last ? Z_STREAM_END : Z_OK)) {
            deflateEnd(&stream);
            throw std::runtime_error("deflate failed");
        }
        PutChunk(out, "IDAT", compressed);
    }
    deflateEnd(&stream);
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<Image> Decode(std::span<const std::uint8_t> png, bool premultiply, const std::string& name) {
    auto broken = [&](const char* why) { return std::runtime_error("texture " + name + ": " + why); };
    if (png.size() < 8 + 25 || std::memcmp(png.data(), kSignature, 8) != 0) return std::nullopt;

    // The chunks, each bounded by the bytes there are.
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = ReadBigEndian(png.data() + at);
        if (length > png.size() - at - 12) throw broken("a chunk runs past the end");
        chunks.push_back({png.data() + at + 4, length});
        at += 12 + length;
        if (chunks.back().Is("IEND")) break;
    }
    if (chunks.empty() || !chunks.front().Is("IHDR") || chunks.front().length != 13) return std::nullopt;
    const std::uint8_t* header = chunks.front().Data();
    const std::uint32_t width = ReadBigEndian(header), height = ReadBigEndian(header + 4);
    const bool rgba8 = header[8] == 8 && header[9] == 6 && header[10] == 0 && header[11] == 0 && header[12] == 0;
    const Chunk* bandInfo = nullptr;
    std::vector<const Chunk*> data;
    for (const Chunk& chunk : chunks) {
        if (chunk.Is(kBandChunk) && data.empty()) bandInfo = &chunk;
        if (chunk.Is("IDAT")) data.push_back(&chunk);
    }
    if (!bandInfo || !rgba8) return std::nullopt;
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) throw broken("unusable size");
    if (!chunks.front().CrcHolds() || bandInfo->length != 8 || !bandInfo->CrcHolds())
        throw broken("broken band header");
    const std::uint32_t bandRows = ReadBigEndian(bandInfo->Data()), bands = ReadBigEndian(bandInfo->Data() + 4);
    // Counted in 64 bits: a band of nearly 2^32 rows must not wrap the count to none.
    if (bandRows == 0 || bands != (std::uint64_t{height} + bandRows - 1) / bandRows || data.size() != bands)
        throw broken("its bands do not match its size");
    // The zlib header before the first band's data, the Adler-32 after the last's (one band: both).
    if (data.front()->length < 2 || data.back()->length < 4 || (bands == 1 && data.front()->length < 6))
        throw broken("broken band data");
    const std::uint8_t* zlibHeader = data.front()->Data();
    if ((zlibHeader[0] & 0x0f) != Z_DEFLATED || (zlibHeader[0] >> 4) > 7 || (zlibHeader[1] & 0x20) != 0 ||
        ((zlibHeader[0] << 8) | zlibHeader[1]) % 31 != 0)
        throw broken("broken zlib header");

    const std::size_t stride = std::size_t{width} * kChannels;
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(stride * height);
    std::vector<uLong> checks(bands);
    std::vector<std::size_t> lengths(bands);
    Core::ParallelFor(bands, [&](std::size_t band) {
        const Chunk& chunk = *data[band];
        if (!chunk.CrcHolds()) throw broken("a band's CRC does not hold");
        const bool first = band == 0, last = band + 1 == bands;
        std::span<const std::uint8_t> bytes(chunk.Data(), chunk.length);
        bytes = bytes.subspan(first ? 2 : 0, bytes.size() - (first ? 2 : 0) - (last ? 4 : 0));
        const std::size_t top = band * bandRows, rows = std::min<std::size_t>(bandRows, height - top);
        BandReader reader(bytes, name);
        std::uint8_t* out = image.rgba.data() + top * stride;
        for (std::size_t r = 0; r < rows; ++r) {
            // The filter's byte, then the filtered row in its place, unfiltered there.
            std::uint8_t filter = 0;
            reader.Read(&filter, 1);
            std::uint8_t* row = out + r * stride;
            reader.Read(row, stride);
            Unfilter(filter, row, r == 0 ? nullptr : row - stride, stride, name);
        }
        reader.Finish(last);
        checks[band] = reader.Check();
        lengths[band] = rows * (stride + 1);
        if (premultiply) Premultiply(std::span(out, rows * stride));
    });
    uLong check = checks[0];
    for (std::size_t band = 1; band < bands; ++band)
        check = adler32_combine(check, checks[band], static_cast<z_off_t>(lengths[band]));
    const Chunk& ending = *data.back();
    if (check != ReadBigEndian(ending.Data() + ending.length - 4)) throw broken("its Adler-32 does not hold");
    return image;
}

}  // namespace Quorlin::Stage::BandedPng
