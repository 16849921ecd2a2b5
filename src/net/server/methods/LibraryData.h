#pragma once

#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Game::Server {

/// A content-library version as the server names it: its version tag and the path of its file
/// on the static content host.
struct LibraryData {
    std::string version;
    std::string overrideVersion;  ///< not read
    std::string url;
    std::string name;  ///< the A/B variant's name

    void Bind(Core::Fields& fields) { FIELDS(fields, version, overrideVersion, url, name); }
};

}  // namespace Quorlin::Game::Server
