#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Fields.h"

namespace Quorlin::Game {

/// One bundle as the shipped index lists it.
struct ShippedBundle {
    std::string name;
    std::string file;
    std::uint32_t version = 0;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    std::vector<std::string> deps;

    void Bind(Core::Fields& fields) { FIELDS(fields, name, file, version, crc, size, deps); }
};

/// The shipped folder's `bundles.json`.
struct ShippedIndex {
    std::vector<ShippedBundle> bundles;

    void Bind(Core::Fields& fields) { FIELDS(fields, bundles); }
};

/// Opens every bundle of a shipped folder, dependencies first, and makes their atlases'
/// sprites known. Throws std::runtime_error naming the folder or bundle and the fault.
/// Bundle files must be plain names inside the folder.
void OpenShippedContent(const std::string& folder);

}  // namespace Quorlin::Game
