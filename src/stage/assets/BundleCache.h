#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Stage {

/// Downloaded bundles kept on disk: one folder for each bundle name, one file for each
/// version and checksum ("kit/3-1a2b3c4d.bundle"). A file is stored only when its bytes match
/// the CRC-32 the index gives (Core::Crc32), and written atomically through the file seam.
class BundleCache {
public:
    struct Entry {
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        std::string path;
        std::int64_t lastUsedMs = 0;  ///< when it was stored or last looked up (Unix milliseconds)
    };
    explicit BundleCache(std::string root);
    const std::string& Root() const { return _root; }

    /// Checks the bytes against `crc` and stores them; returns an error message, empty on success.
    std::string Store(std::string_view name, std::uint32_t version, std::uint32_t crc, std::string_view bytes,
                      std::int64_t nowMs);
    /// The cached file of that version and checksum, marking it used at `nowMs`.
    std::optional<std::string> Find(std::string_view name, std::uint32_t version, std::uint32_t crc,
                                    std::int64_t nowMs);
    /// Every cached version of a bundle, oldest version first.
    std::vector<Entry> Versions(std::string_view name) const;
    /// Removes every version of a bundle; returns how many files went.
    std::size_t ClearAll(std::string_view name);
    /// Removes the versions other than `keepVersion` of a bundle.
    std::size_t ClearOthers(std::string_view name, std::uint32_t keepVersion);
    /// Removes every file not used for `maxAgeMs`.
    std::size_t RemoveExpired(std::int64_t nowMs, std::int64_t maxAgeMs);
    /// Every bundle name that has a folder.
    std::vector<std::string> Names() const;

    /// Bundle names become folder names, so only plain names are accepted.
    static bool IsValidName(std::string_view name);

private:
    std::string FolderOf(std::string_view name) const;
    std::string _root;
};

}  // namespace Quorlin::Stage
