#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorlin::Game::Pack {

/// Judges one language's data set as the game would; one line per fault, none when it is valid.
using LibraryCheck = std::function<std::vector<std::string>(const std::string& locale, const std::string& json)>;

/// A bundle the packer built; a bundle record of the library titled with its name describes it.
struct BuiltBundle {
    std::string file;  ///< its file name on the static host and in the shipped folder
    std::uint32_t version = 0;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    std::vector<std::string> dependencies;
};

/// The content library as it ships and as the static host serves it.
struct PackedLibrary {
    /// "LibraryList.txt", "Library_<locale>.bin" (gzip) and "GameConfiguration".
    std::map<std::string, std::string> shipped;
    /// "library/Library_<locale>-<hash>.txt": each data set under the name the list records for it.
    std::map<std::string, std::string> host;
};

/// Builds the library from `<content>/library`: one file per record kind, the texts of each
/// language apart. A bundle record whose title names a built bundle takes that bundle's file,
/// version, checksum, size and dependencies. Nothing when the folder is missing. Faults throw
/// ContentError.
PackedLibrary PackLibrary(const std::string& contentFolder, const LibraryCheck& check,
                          const std::map<std::string, BuiltBundle>& built = {});

}  // namespace Quorlin::Game::Pack
