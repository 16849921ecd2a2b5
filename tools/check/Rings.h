#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Game::Check {

/// The rings of the source tree, lowest first; a folder may include its own ring and those below.
/// Returns the ring of a top folder of src/, or nothing when the folder is not in the rings.
std::optional<int> RingOf(std::string_view folder);

/// Checks one include written from src/ ("player/Player.h") in a file at `fromPath`, relative to
/// src/ ("ui/Window.cpp"). Returns the reason when the include points up or sideways out of bounds.
std::optional<std::string> CheckInclude(std::string_view fromPath, std::string_view include);

/// One include that breaks the rings.
struct RingViolation {
    std::string file;  ///< relative to src/
    int line = 0;
    std::string include;
    std::string reason;
};

/// The quoted includes of a source text, with their line numbers.
std::vector<std::pair<int, std::string>> QuotedIncludes(std::string_view text);

/// Checks every .h and .cpp under `srcRoot`.
std::vector<RingViolation> CheckTree(const std::filesystem::path& srcRoot);

}  // namespace Quorlin::Game::Check
