#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Server {

/// Maps an address on the static host to a file inside one of its folders, and refuses every
/// address that could reach outside them.
class StaticPath {
public:
    enum class Verdict { Found, Missing, Refused };
    struct Result {
        Verdict verdict = Verdict::Missing;
        std::filesystem::path file;
        std::string reason;  ///< why it was refused
    };

    /// `rawPath` is the path below the static prefix as it arrived, still percent-encoded
    /// ("lumora//bundles/x.bundle"): its first part names the project, the rest the file.
    /// Empty parts ("//") are skipped. Refused: "." and ".." parts, encoded "/" or "\",
    /// escapes that decode to another escape, backslashes and control characters, and any
    /// file whose real path (links followed) leaves its folder.
    static Result Resolve(const std::vector<std::filesystem::path>& folders, std::string_view rawPath);

    /// The relative path inside a folder, checked the same way (no project part); nothing
    /// when refused. Used for files the server itself places.
    static std::optional<std::filesystem::path> SafeRelative(std::string_view path);
};

}  // namespace Quorlin::Server
