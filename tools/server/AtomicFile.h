#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Server {

/// Whole-file reads and writes. A write goes to a temporary file beside the target, is synced
/// and renamed over it, so a crash leaves either the old file or the new one.
class AtomicFile {
public:
    /// Owner read and write only, for keys and tokens.
    static constexpr std::filesystem::perms Private =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    static constexpr std::filesystem::perms Shared =
        Private | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

    /// Throws std::runtime_error naming the file when any step fails.
    static void Write(const std::filesystem::path& path, std::string_view contents,
                      std::filesystem::perms mode = Shared);
    /// The file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Appends one line and syncs (logs that only grow).
    static void AppendLine(const std::filesystem::path& path, std::string_view line);
};

}  // namespace Quorlin::Server
