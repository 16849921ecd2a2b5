/*
 * Packs and unpacks gzip data in memory with zlib. Both directions loop over one stream, feeding
 * input in pieces that fit zlib's 32-bit counters and growing the output as needed. Compress
 * returns empty bytes when zlib cannot start; Decompress returns either the whole content or
 * nothing, with the reason in the optional error text.
 */
#include "base/files/Gzip.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace Quorlin::Core::Gzip {
namespace {

constexpr int GzipWindow = 15 + 16;  // 32 KiB window, gzip header and trailer
constexpr std::size_t Chunk = std::size_t{64} * 1024;
constexpr uInt MaxIn = std::numeric_limits<uInt>::max();

std::optional<Bytes> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

Bytes Compress(ByteView data, int level) {
    // Zeroed fields select zlib's default allocator and leave avail_in at 0, so the first pass
    // loads input.
    z_stream stream{};
    if (deflateInit2(&stream, std::clamp(level, 1, 9), Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // The bound normally leaves room for the whole result, so the doubling below is a fallback.
    Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    std::size_t inLeft = data.size();
    std::size_t produced = 0;
    int result = Z_OK;
    do {
        // zlib advances next_in itself; only the count needs refilling.
        if (stream.avail_in == 0 && inLeft > 0) {
            stream.avail_in = static_cast<uInt>(std::min<std::size_t>(inLeft, MaxIn));
            inLeft -= stream.avail_in;
        }
        if (produced == out.size()) out.resize(out.size() * 2);
        // Set again on each pass, because a resize may have moved the buffer.
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, MaxIn));
        uInt room = stream.avail_out;
        // Z_FINISH is passed once the last piece has been handed over. Empty input gets it at once
        // and still produces a valid gzip stream.
        result = deflate(&stream, inLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
        // Room before the call minus room after it is what this pass wrote.
        produced += room - stream.avail_out;
    } while (result != Z_STREAM_END && result != Z_STREAM_ERROR);
    out.resize(produced);
    deflateEnd(&stream);
    return out;
}

std::optional<Bytes> Decompress(ByteView input, std::size_t maxSize, std::string* error) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) return Fail(error, "gzip: out of memory");
    Bytes out;
    stream.next_in = const_cast<Bytef*>(input.data());
    std::size_t inLeft = input.size();
    int result = Z_OK;
    std::optional<std::string> failure;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            // Input has run out before the end marker; empty input also ends here.
            if (inLeft == 0) {
                failure = "gzip: the stream is truncated";
                break;
            }
            stream.avail_in = static_cast<uInt>(std::min<std::size_t>(inLeft, MaxIn));
            inLeft -= stream.avail_in;
        }
        // This check must precede the subtraction below, which would wrap around once the size
        // exceeds the limit.
        if (out.size() > maxSize) {
            failure = "gzip: the data is larger than " + std::to_string(maxSize) + " bytes";
            break;
        }
        // Never more room than the limit allows, plus one byte to notice going over it.
        std::size_t left = maxSize - out.size();
        // With a limit of 100000, the first pass gets 65536 bytes of room and, if filled, the next
        // gets 34465, one more than the 34464 left. Filling that too gives 100001 and reveals the
        // excess.
        std::size_t room = left >= Chunk ? Chunk : left + 1;
        auto used = out.size();
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        // Trims the unused room, so out.size() is always the number of bytes really produced.
        out.resize(used + (room - stream.avail_out));
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR) {
            // Failures are noted and the loop left, rather than returned from here, so that
            // inflateEnd runs on each path; stream.msg is read before that.
            failure = std::string("gzip: corrupt data") + (stream.msg ? std::string(" (") + stream.msg + ")" : "");
            break;
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && inLeft == 0) {
            failure = "gzip: the stream is truncated";
            break;
        }
    }
    // Catches a stream that ends in the same pass that goes over the limit, where the check in the
    // loop no longer runs.
    if (!failure && out.size() > maxSize)
        failure = "gzip: the data is larger than " + std::to_string(maxSize) + " bytes";
    // Exactly one gzip member is accepted; a second one appended to it is refused as well.
    if (!failure && (stream.avail_in > 0 || inLeft > 0)) failure = "gzip: data after the end of the stream";
    inflateEnd(&stream);
    if (failure) return Fail(error, *failure);
    return out;
}

}  // namespace Quorlin::Core::Gzip
