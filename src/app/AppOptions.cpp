/*
 * Finds the default shipped folder from the program's own path and parses window sizes.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <filesystem>

namespace Quorlin::Game {

namespace {
constexpr int kLargestSide = 8192;
}

std::string DefaultContentFolder() {
    std::error_code error;
    // For /opt/game/bin/app the result is /opt/game/shipped. If the link cannot be read, the
    // relative name depends on the working directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "shipped";
    return (exe.parent_path().parent_path() / "shipped").string();
}

bool ParseWindowSize(const std::string& text, glm::ivec2& size) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    auto first = std::from_chars(text.data(), text.data() + x, w);
    auto second = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must fill their side entirely: "720x1280" passes, while "720x", "720 x1280" and
    // "720x1280px" fail. On failure size keeps its old value.
    if (first.ec != std::errc() || first.ptr != text.data() + x || second.ec != std::errc() ||
        second.ptr != text.data() + text.size())
        return false;
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return false;
    size = {w, h};
    return true;
}

}  // namespace Quorlin::Game
