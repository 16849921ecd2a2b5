#pragma once

#include <string>

namespace Quorlin::Game {

/// The names under which bundles are kept in the cache. They come from the content library,
/// which the server hands out, and become folder names: only plain names pass.
class BundleNames {
public:
    /// "android/main-ui-ab12.bundle?v=3" gives "main-ui-ab12".
    static std::string FileNameWithoutExtension(const std::string& path);
    /// Not empty, not "." or "..", no folder separators or control characters.
    static bool IsSafe(const std::string& name);
};

}  // namespace Quorlin::Game
