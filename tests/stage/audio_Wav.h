/*
 * Generates a 16-bit PCM WAV file in memory, a 44-byte header followed by interleaved samples that
 * are the same on every call.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Testing {

/// A mono 16-bit WAV file of `frames` samples at `rate` Hz.
inline std::string Wav(std::uint32_t frames, std::uint32_t rate = 8000, std::uint16_t channels = 1) {
    std::string out;
    auto put16 = [&](std::uint16_t v) { out += char(v & 0xff), out += char(v >> 8); };
    auto put32 = [&](std::uint32_t v) { put16(std::uint16_t(v & 0xffff)), put16(std::uint16_t(v >> 16)); };
    std::uint32_t data = frames * channels * 2;
    out += "RIFF";
    // Counts everything after the first 8 bytes: 4000 mono frames give 8000 data bytes, so 8036
    // here and 8044 in all.
    put32(36 + data);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(std::uint16_t(channels * 2));
    put16(16);
    out += "data";
    put32(data);
    for (std::uint32_t i = 0; i < frames * channels; ++i) put16(std::uint16_t((i * 997) & 0x7fff));
    return out;
}

}  // namespace Quorlin::Testing
