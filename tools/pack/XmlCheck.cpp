/*
 * Turns pugixml's byte offsets into line numbers, so that a parse failure can be reported as a
 * ContentError at the right line.
 */
#include "pack/XmlCheck.h"

#include <pugixml.hpp>

#include <algorithm>

#include "pack/ContentError.h"

namespace Quorlin::Game::Pack {

int LineOfOffset(const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

void CheckWellFormedXml(const std::string& text, const std::string& file) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ContentError(file, LineOfOffset(text, result.offset),
                           std::string("malformed XML: ") + result.description());
}

}  // namespace Quorlin::Game::Pack
