/*
 * Enforces a layering of folders, where each folder has a ring number and may include only equal
 * or lower rings. CheckTree gathers the sources under a root, QuotedIncludes pulls the includes
 * out of each text, and CheckInclude judges both ends by the ring RingOfPath finds for them. The
 * judgement rests on path text alone: paths are relative to the root and slash-separated, and an
 * include is never resolved to a file.
 */
#include "check/Rings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace Quorlin::Game::Check {
namespace {

struct FolderRing {
    std::string_view folder;
    int ring;
};

// base < stage < device < framework < engine < library < model < ui < presentation < app.
constexpr std::array kRings{
    FolderRing{"base", 0},         FolderRing{"stage", 1},    FolderRing{"device", 2}, FolderRing{"framework", 3},
    FolderRing{"engine", 4},       FolderRing{"library", 5},  FolderRing{"net", 6},    FolderRing{"player", 6},
    FolderRing{"monetization", 6}, FolderRing{"offers", 6},   FolderRing{"events", 6}, FolderRing{"ui", 7},
    FolderRing{"level", 8},        FolderRing{"location", 8}, FolderRing{"meta", 8},   FolderRing{"tutorial", 8},
    FolderRing{"shell", 8},        FolderRing{"devtools", 8}, FolderRing{"app", 9},
};

// Model folders keep their views in a ui/ subfolder, which sits with the presentation.
constexpr std::array kViewFolders{FolderRing{"offers/ui", 8}, FolderRing{"events/battlepass/ui", 8},
                                  FolderRing{"events/timed/ui", 8}};

// Parts of the engine that run without a screen: they may use base and each other only.
constexpr std::array<std::string_view, 2> kBaseOnly{"engine/core", "engine/rules"};

// A path without a slash comes back whole, so a source directly in the root is looked up under its
// own file name.
std::string_view FirstPart(std::string_view path) { return path.substr(0, path.find('/')); }

// The size test comes first so that path[folder.size()] is in range; the slash test keeps
// "engine/corelib/A.h" out of "engine/core".
bool StartsWithFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

// The ring of the file or include at `path`, and the folder name that decided it.
std::pair<std::optional<int>, std::string_view> RingOfPath(std::string_view path) {
    // View folders are tried first because their top folder has a lower ring: "offers/ui/Card.h"
    // is 8, while "offers" alone would make it 6.
    for (const auto& view : kViewFolders)
        if (StartsWithFolder(path, view.folder)) return {view.ring, view.folder};
    auto folder = FirstPart(path);
    // The name is a view into `path`, so it must not outlive the caller's text.
    return {RingOf(folder), folder};
}

std::optional<std::string_view> BaseOnlyFolder(std::string_view path) {
    for (auto folder : kBaseOnly)
        if (StartsWithFolder(path, folder)) return folder;
    return std::nullopt;
}

}  // namespace

std::optional<int> RingOf(std::string_view folder) {
    for (const auto& entry : kRings)
        if (entry.folder == folder) return entry.ring;
    return std::nullopt;
}

// The engine's own limits are tested before the rings because they are stricter:
// "engine/core/A.cpp" may not include "stage/B.h", although stage (1) lies below engine (4).
std::optional<std::string> CheckInclude(std::string_view fromPath, std::string_view include) {
    auto [fromRing, fromFolder] = RingOfPath(fromPath);
    if (!fromRing) return "folder '" + std::string(fromFolder) + "' is not in the rings";
    if (include.find('/') == std::string_view::npos) return std::nullopt;  // a file next to this one
    auto [toRing, toFolder] = RingOfPath(include);
    if (!toRing) return std::nullopt;  // not one of ours
    if (BaseOnlyFolder(fromPath) && toFolder != "base" && !BaseOnlyFolder(include))
        return std::string(*BaseOnlyFolder(fromPath)) + " may include base only";
    // The engine's core knows no game: the rules build on it, never the other way round.
    if (StartsWithFolder(fromPath, "engine/core") && StartsWithFolder(include, "engine/rules"))
        return std::string("engine/core may not include engine/rules");
    // Equal rings pass, so net and player (both 6) may include each other, while "ui/Window.cpp"
    // (7) including "level/Board.h" (8) is refused.
    if (*toRing > *fromRing)
        return std::string(fromFolder) + " may not include " + std::string(toFolder) + " (a higher ring)";
    return std::nullopt;
}

// A line scan, not a preprocessor: includes in inactive #if branches or block comments count too,
// while a line commented out with // is skipped because it does not begin with '#'.
std::vector<std::pair<int, std::string>> QuotedIncludes(std::string_view text) {
    std::vector<std::pair<int, std::string>> found;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] != '#') continue;
        // Blanks may stand between the '#' and the word, as in "#  include".
        auto word = line.find_first_not_of(" \t", start + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        auto open = line.find('"', word + 7);
        if (open == std::string::npos) continue;
        auto close = line.find('"', open + 1);
        if (close == std::string::npos) continue;
        found.emplace_back(number, line.substr(open + 1, close - open - 1));
    }
    return found;
}

std::vector<RingViolation> CheckTree(const std::filesystem::path& srcRoot) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the report in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    std::vector<RingViolation> violations;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // generic_string gives forward slashes on every platform, and the folder lookups split on
        // those.
        auto relative = fs::relative(file, srcRoot).generic_string();
        for (auto& [line, include] : QuotedIncludes(text))
            if (auto reason = CheckInclude(relative, include)) violations.push_back({relative, line, include, *reason});
    }
    return violations;
}

}  // namespace Quorlin::Game::Check
