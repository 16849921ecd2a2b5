#pragma once

#include <string>
#include <vector>

namespace Quorlin::Game::Pack {

/// Judges a packed data set with the game's own code: it must read, hold every field of the data
/// set and no other, pass the libraries' validation and load into every library without an error.
std::vector<std::string> ValidateLibrary(const std::string& locale, const std::string& json);

}  // namespace Quorlin::Game::Pack
