#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "stage/text/Font.h"

namespace Quorlin::Stage {

/// What the text code knows of a loaded face, in font units (FreeType stays in the sources).
struct Font::Impl {
    std::vector<std::uint8_t> bytes;  // the face reads from these for as long as it lives
    void* face = nullptr;             // FT_Face
    int unitsPerEm = 1000;
    int ascender = 800;
    int descender = -200;
    int lineHeight = 1200;
    bool hasKerning = false;
    mutable std::unordered_map<char32_t, std::uint32_t> glyphIndices;
    mutable std::unordered_map<std::uint32_t, int> advances;

    std::uint32_t GlyphIndex(char32_t codepoint) const;
    /// Advance of a glyph in font units, unhinted.
    int Advance(std::uint32_t glyph) const;
    /// Kerning between two glyphs in font units (0 when the face has no kerning table).
    int Kerning(std::uint32_t left, std::uint32_t right) const;
};

}  // namespace Quorlin::Stage
