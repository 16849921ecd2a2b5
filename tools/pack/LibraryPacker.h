#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorlin::Core {
class FieldTree;
}

namespace Quorlin::Game::Pack {

/// Judges one language's data set as the game would; one line per fault, none when it is valid.
using LibraryCheck = std::function<std::vector<std::string>(const std::string& locale, const std::string& json)>;

/// The content library as it ships and as the static host serves it.
struct PackedLibrary {
    /// "LibraryList.txt", "Library_<locale>.bin" (gzip) and "GameConfiguration".
    std::map<std::string, std::string> shipped;
    /// "library/Library_<locale>-<hash>.txt": each data set under the name the list records for it.
    std::map<std::string, std::string> host;
};

/// Adjusts one record kind's tree (its file's stem, "bundle") before the sets are made.
using KindPatch = std::function<void(const std::string& kind, Core::FieldTree& tree)>;

/// Builds the library from `<content>/library`: one file per record kind, the texts of each
/// language apart. Nothing when the folder is missing. Faults throw ContentError.
PackedLibrary PackLibrary(const std::string& contentFolder, const LibraryCheck& check, const KindPatch& patch = {});

}  // namespace Quorlin::Game::Pack
