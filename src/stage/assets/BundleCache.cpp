/*
 * Keeps bundle files on disk as root/name/version-checksum.bundle, with no separate index: the
 * path identifies a file and its modification time records when it was last used. Store verifies
 * and writes the bytes, and Find rebuilds the same path to look a file up. Versions and Names go
 * the other way, reading folders and file names back into entries that the clearing methods work
 * from. Store and Find stamp the time that RemoveExpired later compares, so callers should pass
 * all three a nowMs from the same clock, in milliseconds since the Unix epoch.
 */
#include "stage/assets/BundleCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "base/crypto/Crypto.h"
#include "base/files/Files.h"

namespace Quorlin::Stage {
namespace {

namespace fs = std::filesystem;
constexpr const char* Extension = ".bundle";

/// "3-1a2b3c4d.bundle" to version and checksum.
bool ParseFileName(const std::string& file, std::uint32_t& version, std::uint32_t& crc) {
    unsigned long v = 0, c = 0;
    char tail[16] = {};
    if (std::sscanf(file.c_str(), "%lu-%8lx%15s", &v, &c, tail) != 3) return false;
    if (std::string(tail) != Extension) return false;
    version = static_cast<std::uint32_t>(v);
    crc = static_cast<std::uint32_t>(c);
    // Formatting the parsed values again accepts only the exact spelling Store writes.
    // "03-1a2b3c4d.bundle" parses as version 3 but prints without the zero, so it is rejected, as
    // are uppercase digits, short checksums and versions that don't fit in 32 bits.
    return fmt::format("{}-{:08x}{}", version, crc, Extension) == file;
}

void Touch(const std::string& path, std::int64_t nowMs) {
    std::error_code error;
    // The file clock may have another epoch than the system clock, so only the offset from now
    // carries over: a nowMs five seconds behind the system clock stamps the file five seconds
    // before the file clock's now.
    auto since = std::chrono::milliseconds(nowMs) - std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::system_clock::now().time_since_epoch());
    fs::last_write_time(path, fs::file_time_type::clock::now() + since, error);
}

std::int64_t LastUsed(const fs::path& path) {
    std::error_code error;
    auto time = fs::last_write_time(path, error);
    // An unreadable time counts as 1970, which makes the entry look long unused to RemoveExpired.
    if (error) return 0;
    auto system = std::chrono::system_clock::now() + (time - fs::file_time_type::clock::now());
    return std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
}

}  // namespace

BundleCache::BundleCache(std::string root) : _root(std::move(root)) {}

// A name becomes a single folder under the root, so separators are refused; "." and ".." would
// pass the character test and are excluded separately.
bool BundleCache::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::string BundleCache::FolderOf(std::string_view name) const { return _root + "/" + std::string(name); }

std::string BundleCache::Store(std::string_view name, std::uint32_t version, std::uint32_t crc, std::string_view bytes,
                               std::int64_t nowMs) {
    if (!IsValidName(name)) return fmt::format("bundle '{}': not a valid bundle name", name);
    auto actual = Core::Crypto::Crc32(bytes);
    // Checked before anything touches the disk, so a mismatch leaves the cache as it was.
    if (actual != crc) {
        return fmt::format("bundle '{}': CRC mismatch (expected {:08x}, got {:08x})", name, crc, actual);
    }
    if (auto made = Core::Files::CreateFolder(FolderOf(name)); !made)
        return fmt::format("bundle '{}': cannot create the cache folder: {}", name, made.message);
    auto path = fmt::format("{}/{}-{:08x}{}", FolderOf(name), version, crc, Extension);
    if (auto written = Core::Files::Write(path, bytes); !written)
        return fmt::format("bundle '{}': {}", name, written.message);
    Touch(path, nowMs);
    return {};
}

std::optional<std::string> BundleCache::Find(std::string_view name, std::uint32_t version, std::uint32_t crc,
                                             std::int64_t nowMs) {
    if (!IsValidName(name)) return std::nullopt;
    auto path = fmt::format("{}/{}-{:08x}{}", FolderOf(name), version, crc, Extension);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    // Each hit renews the file's age, which keeps bundles in use from expiring.
    Touch(path, nowMs);
    return path;
}

std::vector<BundleCache::Entry> BundleCache::Versions(std::string_view name) const {
    std::vector<Entry> entries;
    if (!IsValidName(name)) return entries;
    std::error_code error;
    // A folder that can't be opened, such as one never stored, sets the error and yields no
    // entries.
    for (const auto& item : fs::directory_iterator(FolderOf(name), error)) {
        Entry entry;
        if (!item.is_regular_file() || !ParseFileName(item.path().filename().string(), entry.version, entry.crc))
            continue;
        entry.path = item.path().string();
        entry.lastUsedMs = LastUsed(item.path());
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Compares numbers, so version 10 sorts after 9.
        return a.version != b.version ? a.version < b.version : a.crc < b.crc;
    });
    return entries;
}

std::size_t BundleCache::ClearAll(std::string_view name) {
    auto versions = Versions(name);
    std::size_t removed = 0;
    std::error_code error;
    for (const auto& entry : versions) removed += Core::Files::Delete(entry.path) ? 1 : 0;
    if (IsValidName(name)) fs::remove(FolderOf(name), error);  // only when empty
    return removed;
}

std::size_t BundleCache::ClearOthers(std::string_view name, std::uint32_t keepVersion) {
    std::size_t removed = 0;
    std::error_code error;
    for (const auto& entry : Versions(name)) {
        // Matches on version alone: files of the kept version stay whatever their checksum.
        if (entry.version != keepVersion) removed += Core::Files::Delete(entry.path) ? 1 : 0;
    }
    return removed;
}

std::size_t BundleCache::RemoveExpired(std::int64_t nowMs, std::int64_t maxAgeMs) {
    std::size_t removed = 0;
    std::error_code error;
    for (const auto& name : Names()) {
        for (const auto& entry : Versions(name)) {
            // An age equal to the limit is kept: with nowMs 10000 and maxAgeMs 3000, a file last
            // used at 7000 stays and one at 6999 goes.
            if (nowMs - entry.lastUsedMs > maxAgeMs) removed += Core::Files::Delete(entry.path) ? 1 : 0;
        }
    }
    return removed;
}

std::vector<std::string> BundleCache::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(_root, error)) {
        auto name = item.path().filename().string();
        if (item.is_directory() && IsValidName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Quorlin::Stage
