#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorlin::Server {

/// How one server runs: where it listens, keeps its data and finds its files.
struct ServerSettings {
    /// Loopback only; 0 takes a free port (see portFile).
    int port = 0;
    std::filesystem::path dataFolder;
    /// Folders served by the static host after the server's own "static" folder.
    std::vector<std::filesystem::path> staticFolders;
    /// The shipped content folder, whose "LibraryList.txt" names the library of each locale.
    std::filesystem::path shippedFolder;
    /// The request-signing key the client signs with.
    std::string signingKey;
    /// Written with the port once the server listens.
    std::filesystem::path portFile;
    /// The knob file watched for changes; empty: "knobs.json" in the data folder.
    std::filesystem::path knobFile;

    std::filesystem::path OwnStaticFolder() const { return dataFolder / "static"; }
    std::filesystem::path KnobFile() const { return knobFile.empty() ? dataFolder / "knobs.json" : knobFile; }
};

}  // namespace Quorlin::Server
