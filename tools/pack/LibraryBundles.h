#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Quorlin::Core {
class FieldTree;
}

namespace Quorlin::Game::Pack {

/// The files behind the content library's bundle records, and what the records must say of them.
struct LibraryBundleFiles {
    struct Made {
        std::string binary;  ///< "android/main-ui-1c3e": the record's path with the file's own hash
        std::string crc;     ///< CRC-32 of the file, 8 hexadecimal digits
        std::uint32_t size = 0;
    };
    /// "bundles_<name>" for every shipped record, "BundlesCacheInfo.txt" and "ClipsCacheInfo.txt".
    std::map<std::string, std::string> shipped;
    /// Every record's file under its path, for the static content host.
    std::map<std::string, std::string> host;
    std::map<std::int64_t, Made> records;
};

/// Makes a real file for every record of `<content>/library/bundle.json`: the entries of the content
/// bundle that `<content>/library-bundles.txt` maps the record to (or none), always with the manifest
/// "data/<title>.json" naming them. A record with `inBuild` ships with the app; every file is also
/// put on the host. `contentBundles` holds each content bundle's entries (path → bytes); `scratch`
/// is a folder to build zips in. Faults throw ContentError.
LibraryBundleFiles BuildLibraryBundles(const std::string& contentFolder,
                                       const std::map<std::string, std::map<std::string, std::string>>& contentBundles,
                                       const std::string& scratch);

/// Writes the made `binary`, `crc` and `size` into the records of the data set's "bundle" list.
void PatchBundleRecords(Core::FieldTree& bundleList, const LibraryBundleFiles& files);

}  // namespace Quorlin::Game::Pack
