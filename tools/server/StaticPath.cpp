/*
 * Turns an address on the static host into a file on disk in two stages. CheckedParts first judges
 * the text alone: it decodes it, splits it at "/" and stops at the first broken rule. Resolve then
 * tries the remaining parts under one folder after another and compares real paths, because links
 * cannot be seen in the text. SafeRelative uses the text stage only and never touches the disk.
 */
#include "server/StaticPath.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "server/RequestSigner.h"

namespace Quorlin::Server {
namespace {

// Must see the text before decoding, since afterwards "%2F" looks like a typed "/". Only the
// second digit can be a letter, so only that one is lowered.
bool HasEncodedSeparator(std::string_view raw) {
    for (std::size_t i = 0; i + 2 < raw.size(); ++i) {
        if (raw[i] != '%') continue;
        char high = raw[i + 1], low = static_cast<char>(std::tolower(static_cast<unsigned char>(raw[i + 2])));
        if ((high == '2' && low == 'f') || (high == '5' && low == 'c')) return true;
    }
    return false;
}

bool HasControlOrBackslash(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes of 0x80 and above could be negative and count as control
        // characters, which would refuse UTF-8 names.
        auto byte = static_cast<unsigned char>(c);
        return c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

/// Splits a decoded path into its parts, dropping empty ones; sets `reason` on a refused part.
std::vector<std::string> Parts(std::string_view decoded, std::string& reason) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With "<=", "a/" gets a last round at start 2, which yields an empty part and ends the loop.
    while (start <= decoded.size()) {
        std::size_t end = decoded.find('/', start);
        if (end == std::string_view::npos) end = decoded.size();
        std::string part(decoded.substr(start, end - start));
        if (part == "." || part == "..") {
            reason = "dot segment";
            return {};
        }
        if (!part.empty()) parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

std::optional<std::vector<std::string>> CheckedParts(std::string_view raw, std::string& reason) {
    if (HasEncodedSeparator(raw)) {
        reason = "encoded separator";
        return std::nullopt;
    }
    auto decoded = RequestSigner::Decode(raw, false);
    if (!decoded) {
        reason = "broken escape";
        return std::nullopt;
    }
    // Any "%" left after one decoding is refused, so "%252e" (now "%2e") fails, and so does a name
    // with a real percent sign.
    if (decoded->find('%') != std::string::npos) {
        reason = "escape inside an escape";
        return std::nullopt;
    }
    if (HasControlOrBackslash(*decoded)) {
        reason = "control character or backslash";
        return std::nullopt;
    }
    auto parts = Parts(*decoded, reason);
    // An empty list is also the answer for an empty path, so only `reason` tells a refusal; it
    // must be empty on entry.
    if (!reason.empty()) return std::nullopt;
    return parts;
}

// Compares whole path parts: "/a/static2/x" is not inside "/a/static", though its text starts the
// same. Both paths must be canonical.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

}  // namespace

StaticPath::Result StaticPath::Resolve(const std::vector<std::filesystem::path>& folders, std::string_view rawPath) {
    Result result;
    auto parts = CheckedParts(rawPath, result.reason);
    if (!parts) {
        result.verdict = Verdict::Refused;
        return result;
    }
    if (parts->size() < 2) return result;  // the project alone names no file
    std::filesystem::path relative;
    // Starts at 1 because part 0 is the project: "lumora//bundles/x.bundle" becomes
    // "bundles/x.bundle".
    for (std::size_t i = 1; i < parts->size(); ++i) relative /= (*parts)[i];
    for (const auto& folder : folders) {
        std::error_code error;
        auto root = std::filesystem::canonical(folder, error);
        if (error) continue;
        auto file = std::filesystem::canonical(root / relative, error);
        if (error || !std::filesystem::is_regular_file(file, error)) continue;
        // A file that leads outside ends the search as refused; later folders are not tried.
        if (!Inside(root, file)) {
            result.verdict = Verdict::Refused;
            result.reason = "outside the static folder";
            return result;
        }
        result.verdict = Verdict::Found;
        result.file = file;
        return result;
    }
    return result;
}

std::optional<std::filesystem::path> StaticPath::SafeRelative(std::string_view path) {
    std::string reason;
    auto parts = CheckedParts(path, reason);
    // Splitting drops the empty part before a leading "/", so an absolute path has to be caught
    // here.
    if (!parts || parts->empty() || (!path.empty() && path.front() == '/')) return std::nullopt;
    std::filesystem::path relative;
    for (const auto& part : *parts) relative /= part;
    return relative;
}

}  // namespace Quorlin::Server
