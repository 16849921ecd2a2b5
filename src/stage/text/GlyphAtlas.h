#pragma once

#include <cstdint>
#include <memory>

#include "stage/render/textures/Texture.h"

namespace Quorlin::Stage {

class Font;

/// Where a rasterised glyph sits: its uv rectangle (lower-left in xy, upper-right in zw) and its
/// box in pixels relative to the pen position on the baseline (y up).
struct GlyphSlot {
    float left = 0, bottom = 0, width = 0, height = 0;
    float advance = 0;
    float uvX0 = 0, uvY0 = 0, uvX1 = 0, uvY1 = 0;
    bool empty = true;  ///< spaces and failed glyphs draw nothing
};

/// The one single-channel texture that every font and size rasterises into, on demand. When it is
/// full it starts over and bumps Generation, so cached layouts redo their quads.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance();

    /// The glyph `glyphIndex` of `font` at `pixelSize`, outlined by `outlinePixels` when above 0.
    const GlyphSlot& Get(const Font& font, std::uint32_t glyphIndex, int pixelSize, int outlinePixels);
    const Texture* GetTexture();
    std::uint64_t Generation() const;
    /// Forgets a font's glyphs (a font being destroyed).
    void ForgetFont(const Font& font);
    /// Drops every glyph and the texture (before the GL context goes).
    void Reset();

    ~GlyphAtlas();

private:
    GlyphAtlas();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Quorlin::Stage
