#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Quorlin::Game {

/// The names under which bundles are kept: in the cache, where they come from the content library
/// (which the server hands out) and become folder names, and among the shipped files. Header-only,
/// so that the packer names shipped files exactly as the game looks for them.
class BundleNames {
public:
    static constexpr const char* SHIPPED_PREFIX = "bundles_";

    /// "android/main-ui-ab12.bundle?v=3" gives "main-ui-ab12".
    static std::string FileNameWithoutExtension(const std::string& path) {
        auto plain = path.substr(0, path.find_first_of("?#"));
        auto slash = plain.find_last_of('/');
        auto file = slash == std::string::npos ? plain : plain.substr(slash + 1);
        if (file == "." || file == "..") return file;
        auto dot = file.find_last_of('.');
        return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    }

    /// Not empty, not "." or "..", no folder separators or control characters.
    static bool IsSafe(const std::string& name) {
        if (name.empty() || name == "." || name == "..") return false;
        return std::none_of(name.begin(), name.end(),
                            [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20; });
    }

    /// The shipped file of a bundle file path: every "/" becomes "_", the last "-" part goes, and
    /// "bundles_" comes first. "android/main-ui-ab12" gives "bundles_android_main-ui"; a path
    /// without "-" keeps all of it.
    static std::string ShippedName(const std::string& bundleFilePath) {
        std::string flat = bundleFilePath;
        std::replace(flat.begin(), flat.end(), '/', '_');
        std::vector<std::string> parts;
        std::string::size_type start = 0;
        while (true) {
            auto at = flat.find('-', start);
            parts.push_back(flat.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        if (parts.size() >= 2) parts.pop_back();
        std::string joined;
        for (std::size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? "-" : "") + parts[i];
        return SHIPPED_PREFIX + joined;
    }
};

}  // namespace Quorlin::Game
