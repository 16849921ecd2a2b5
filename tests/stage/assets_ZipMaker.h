/*
 * Builds a zip archive in memory, with every entry stored uncompressed. Build walks the entries
 * once in the order they were added, filling the local records and the central directory side by
 * side, then appends the directory and the end record. It changes no state, so more entries can be
 * added and the archive built again.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/crypto/Crypto.h"
#include "stage/assets/BundleCache.h"

namespace Quorlin::Testing {

/// Writes small zip files byte by byte (stored entries), so tests can craft broken ones.
class ZipMaker {
public:
    // A given `crc` goes into both headers in place of the real sum, which is how a test gets an
    // entry with a wrong checksum. Duplicate names stay separate entries.
    ZipMaker& Add(std::string name, std::string data, std::optional<std::uint32_t> crc = std::nullopt) {
        _entries.push_back({std::move(name), std::move(data), crc});
        return *this;
    }

    std::string Build() const {
        std::string out, central;
        for (const auto& e : _entries) {
            // Taken before the local header is written, because the directory must point at that
            // header's first byte.
            auto offset = static_cast<std::uint32_t>(out.size());
            auto crc = e.crc.value_or(Core::Crypto::Crc32(e.data));
            auto size = static_cast<std::uint32_t>(e.data.size());
            Put32(out, 0x04034b50);
            Header(out, e, crc, size);
            out += e.name;
            out += e.data;
            Put32(central, 0x02014b50);
            Put16(central, 20);
            Header(central, e, crc, size);
            Put16(central, 0);  // comment
            Put16(central, 0);  // disk
            Put16(central, 0);  // internal attributes
            Put32(central, 0);  // external attributes
            Put32(central, offset);
            central += e.name;
        }
        // One entry "a" holding "hi" takes 30 + 1 + 2 = 33 bytes, so the directory starts at 33.
        // Its record takes 46 + 1 = 47 and the end record 22, 102 bytes in all.
        auto centralOffset = static_cast<std::uint32_t>(out.size());
        out += central;
        Put32(out, 0x06054b50);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, static_cast<std::uint16_t>(_entries.size()));
        Put16(out, static_cast<std::uint16_t>(_entries.size()));
        Put32(out, static_cast<std::uint32_t>(central.size()));
        Put32(out, centralOffset);
        Put16(out, 0);
        return out;
    }

private:
    struct Entry {
        std::string name;
        std::string data;
        std::optional<std::uint32_t> crc;
    };
    static void Put16(std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }
    static void Put32(std::string& out, std::uint32_t v) {
        Put16(out, static_cast<std::uint16_t>(v & 0xffff));
        Put16(out, static_cast<std::uint16_t>(v >> 16));
    }
    // Holds the run of fields that both record kinds share in the same order. The size is written
    // twice because stored data is as long packed as unpacked.
    static void Header(std::string& out, const Entry& e, std::uint32_t crc, std::uint32_t size) {
        Put16(out, 20);      // version needed
        Put16(out, 0x0800);  // UTF-8 names
        Put16(out, 0);       // stored
        Put16(out, 0);       // time
        Put16(out, 0x21);    // 1980-01-01
        Put32(out, crc);
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<std::uint16_t>(e.name.size()));
        Put16(out, 0);  // extra
    }
    std::vector<Entry> _entries;
};

}  // namespace Quorlin::Testing
