#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// One file of a content bundle on the static content host.
struct BundleLibItemFile {
    std::uint32_t version = 0;
    /// Hexadecimal checksum text, or "undefined" when the designers' tool had no file.
    std::string crc;
    std::string binary;
    std::vector<std::string> dependencies;
    std::uint32_t size = 0;
    /// The asset variant this file is made for.
    std::string type;

    void Bind(Core::Fields& fields) { FIELDS(fields, version, crc, binary, dependencies, size, type); }
};

/// A content bundle: which file to fetch, its checksum, dependencies and size, and whether the app
/// ships it. `title` is the bundle's name.
class BundleLibItem : public BaseLibItem {
public:
    static constexpr const char* UNDEFINED_CRC = "undefined";
    /// The asset variant the build prefers; empty: always the main file.
    static inline std::string PREFERRED_ASSET_VARIANT;

    BundleLibItemFile file;
    std::vector<BundleLibItemFile> variant;
    std::uint32_t crc = 0;
    bool inBuild = false;

    /// Working mark of the bundle selection over one data set.
    bool isMarked = false;

    void Bind(Core::Fields& fields) override;
    /// Reads the chosen file's checksum text as hexadecimal; throws when it is not one.
    void PostLoad() override;

    /// The file for the preferred variant (an empty record when no variant matches), else `file`.
    const BundleLibItemFile& bundleFile();
    /// The chosen file's dependencies, only those that begin with `filter` when one is given.
    std::vector<std::string> GetDependencies(const std::string& filter = {});
    /// The chosen file's `binary` without folders and extension.
    const std::string& GetFileNameFromUrl();

private:
    std::optional<BundleLibItemFile> _chosen;
    BundleLibItemFile _unmatched;
    std::optional<std::string> _fileName;
};

}  // namespace Quorlin::Game
