/*
 * Opens font faces from memory through FreeType and answers glyph questions in font units.
 * FromBytes checks the face and copies its metrics into an Impl, which then owns the bytes and the
 * face handle. Glyph lookups and advances are fetched on first request and cached there, while
 * kerning is asked for afresh.
 */
#include "stage/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "stage/text/FontFace.h"
#include "stage/text/GlyphAtlas.h"

namespace Quorlin::Stage {

namespace FontLocal {

/// The one FreeType library of the process, made on first use.
FT_Library Library() {
    // If the start fails, the exception leaves the static unset, so the next call tries again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType could not start");
        return made;
    }();
    return library;
}

}  // namespace FontLocal

void* FreeTypeLibrary() { return FontLocal::Library(); }

Shared<Font> Font::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    auto impl = std::make_unique<Impl>();
    // FreeType reads this buffer in place, so it has to be in its final owner before the face
    // opens; moving the unique_ptr later does not move the bytes.
    impl->bytes = std::move(bytes);
    if (impl->bytes.empty()) throw std::runtime_error("font " + name + ": no data");
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(FontLocal::Library(), impl->bytes.data(), static_cast<FT_Long>(impl->bytes.size()), 0,
                           &face) != 0)
        throw std::runtime_error("font " + name + ": not a readable TrueType or OpenType face");
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        throw std::runtime_error("font " + name + ": not a scalable face");
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    impl->face = face;
    impl->unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    impl->ascender = face->ascender;
    impl->descender = face->descender;
    // Without a height, ascender 800 and descender -200 give 800 - (-200) = 1000.
    impl->lineHeight = face->height > 0 ? face->height : face->ascender - face->descender;
    impl->hasKerning = FT_HAS_KERNING(face);
    return Shared<Font>(std::make_shared<Font>(std::move(name), std::move(impl)));
}

Font::Font(std::string name, std::unique_ptr<Impl> impl) : _name(std::move(name)), _impl(std::move(impl)) {}

Font::~Font() {
    // Atlas slots are keyed by this font's address, so they go first. The face is closed in the
    // body, before the members and the bytes it reads are destroyed.
    GlyphAtlas::Instance().ForgetFont(*this);
    if (_impl && _impl->face) FT_Done_Face(static_cast<FT_Face>(_impl->face));
}

bool Font::HasGlyph(char32_t codepoint) const { return _impl->GlyphIndex(codepoint) != 0; }

std::uint32_t Font::Impl::GlyphIndex(char32_t codepoint) const {
    auto it = glyphIndices.find(codepoint);
    if (it != glyphIndices.end()) return it->second;
    const auto index = static_cast<std::uint32_t>(FT_Get_Char_Index(static_cast<FT_Face>(face), codepoint));
    // Index 0, FreeType's missing glyph, is cached too, so repeated misses stay cheap.
    glyphIndices.emplace(codepoint, index);
    return index;
}

int Font::Impl::Advance(std::uint32_t glyph) const {
    auto it = advances.find(glyph);
    if (it != advances.end()) return it->second;
    auto* ftFace = static_cast<FT_Face>(face);
    int advance = 0;
    if (FT_Load_Glyph(ftFace, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
        advance = static_cast<int>(ftFace->glyph->advance.x);
    // A glyph that fails to load is remembered with advance 0.
    advances.emplace(glyph, advance);
    return advance;
}

int Font::Impl::Kerning(std::uint32_t left, std::uint32_t right) const {
    if (!hasKerning || !left || !right) return 0;
    FT_Vector kerning{0, 0};
    if (FT_Get_Kerning(static_cast<FT_Face>(face), left, right, FT_KERNING_UNSCALED, &kerning) != 0) return 0;
    return static_cast<int>(kerning.x);
}

}  // namespace Quorlin::Stage
