#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Stage {

/// One bundle as the index lists it.
struct BundleRecord {
    std::string name;
    std::string file;  ///< "kit_1a2b3c4d.bundle", beside the index
    std::uint32_t version = 0;
    std::uint32_t crc = 0;  ///< CRC-32 of the whole file
    std::uint64_t size = 0;
    std::vector<std::string> deps;

    void Bind(Core::Fields& fields) { FIELDS(fields, name, file, version, crc, size, deps); }
};

/// The list of bundles beside them, `bundles.json`: {"bundles":[{"name":"kit","file":...}]}.
class BundleIndex {
public:
    std::vector<BundleRecord> bundles;

    void Bind(Core::Fields& fields) { FIELDS(fields, bundles); }

    /// Reads and checks an index: names and files must be plain names (they become paths),
    /// unique, and every dependency must be listed without cycles.
    static bool Parse(std::string_view text, BundleIndex& index, std::string& error);

    const BundleRecord* Find(std::string_view name) const;
    /// The bundle and everything it needs, dependencies first.
    std::vector<const BundleRecord*> LoadOrder(std::string_view name) const;
};

}  // namespace Quorlin::Stage
