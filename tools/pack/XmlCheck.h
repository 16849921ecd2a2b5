#pragma once

#include <cstddef>
#include <string>

namespace Quorlin::Game::Pack {

/// The 1-based line of a byte offset in a text.
int LineOfOffset(const std::string& text, std::ptrdiff_t offset);
/// Throws ContentError("file:line: reason") when the XML text is not well-formed.
void CheckWellFormedXml(const std::string& text, const std::string& file);

}  // namespace Quorlin::Game::Pack
