#pragma once

#include <string>

#include "pack/LibraryPacker.h"

namespace Quorlin::Game::Pack {

/// Where the packer reads and writes. Empty `hostOut` leaves host bundles checked but unwritten;
/// empty `cache` puts the cache beside `out`; empty `modules` means `<content>/../node_modules`.
struct PackOptions {
    std::string content = "content";
    std::string out = "build/content";
    std::string hostOut;
    std::string cache;
    std::string modules;
    int jobs = 0;               // 0 = one per core
    bool checkOnly = false;     // build and check everything, write no output folder
    LibraryCheck libraryCheck;  // the game's own judgement of each packed data set; none: unchecked
};

/// What a run did, so callers can tell a cached run from a full one.
struct PackStats {
    int svgsRendered = 0;
    int soundsSynthesised = 0;
    int atlasesBuilt = 0;
    int bundlesWritten = 0;
    int bundles = 0;
};

/// Turns the content folder into bundles and their indexes. Content faults throw ContentError
/// ("file:line: reason") before any output folder changes; the folders are replaced whole at the end.
PackStats PackContent(const PackOptions& options);

}  // namespace Quorlin::Game::Pack
