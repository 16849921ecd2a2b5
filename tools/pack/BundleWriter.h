#pragma once

#include <map>
#include <string>

namespace Quorlin::Game::Pack {

/// Writes a zip of the entries (path → bytes) in path order, with fixed times and attributes,
/// so equal entries give equal bytes. PNG entries are stored, the rest deflated.
/// `scratch` is a file path the zip is built in; it is removed afterwards.
std::string WriteBundle(const std::map<std::string, std::string>& entries, const std::string& scratch);

}  // namespace Quorlin::Game::Pack

namespace Quorlin::Game::Pack {

/// Reads every entry of a bundle file (path → bytes); throws std::runtime_error when it is not a zip.
std::map<std::string, std::string> ReadBundle(const std::string& path);

}  // namespace Quorlin::Game::Pack
