/*
 * Renders glyphs with FreeType and packs them into one shared alpha texture, handing out their
 * placement and texture coordinates. Get looks a glyph up by font, index, size and outline; on a
 * miss it rasterises, finds a spot and uploads the pixels. When the texture fills up, is reset or
 * loses its context, all slots are dropped and the generation rises, so coordinates taken under an
 * older generation must be fetched again.
 */
#include "stage/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "stage/render/Display.h"
#include "stage/text/FontFace.h"

namespace Quorlin::Stage {

void* FreeTypeLibrary();

namespace GlyphAtlasLocal {

constexpr int AtlasSize = 2048;
// Free pixels kept between glyphs and at the edges, so sampling at a glyph's border does not pick
// up its neighbour.
constexpr int Padding = 1;

// The font counts by address, and each size and outline width of a glyph has a slot of its own.
struct GlyphKey {
    const Font* font;
    std::uint32_t glyph;
    int pixelSize;
    int outline;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        std::size_t h = std::hash<const void*>()(k.font);
        h ^= (std::size_t(k.glyph) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
        // The shift keeps size and outline apart: 32 with 2 and 2 with 32 enter the hash as
        // different values.
        h ^= (std::size_t(k.pixelSize) << 20 ^ std::size_t(k.outline)) + 0x7F4A7C15 + (h << 6) + (h >> 2);
        return h;
    }
};

/// A bitmap copied out of FreeType, with its placement.
struct Raster {
    int width = 0, rows = 0, left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

// Writes to `out` only once rendering has succeeded. The pixel size is state of the shared face,
// so it is set on every call.
bool Rasterise(FT_Face face, std::uint32_t glyph, int pixelSize, int outline, Raster& out) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(face->glyph, &image) != 0) return false;
    if (outline > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(static_cast<FT_Library>(FreeTypeLibrary()), &stroker) == 0) {
            // The radius is in 1/64 pixel: an outline of 2 becomes 128.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border, which fills as a grown glyph rather than a hollow ring, and
            // frees the image it replaces.
            FT_Glyph_StrokeBorder(&image, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    // On success the bitmap replaces the outline in `image`; on failure `image` is still the old
    // one and has to be freed here.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(image);
        return false;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.rows);
    for (int y = 0; y < out.rows; ++y) {
        // FreeType's rows may be padded, so they are stepped by pitch and copied tightly packed.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    FT_Done_Glyph(image);
    return true;
}

}  // namespace GlyphAtlasLocal
using namespace GlyphAtlasLocal;

struct GlyphAtlas::Impl {
    Shared<Texture> texture;
    std::unordered_map<GlyphKey, GlyphSlot, GlyphKeyHash> slots;
    // Glyphs fill shelves from left to right; a shelf is as high as its tallest glyph, and the
    // next one starts below it.
    int shelfX = Padding, shelfY = Padding, shelfHeight = 0;
    std::uint64_t generation = 1;

    void EnsureTexture() {
        // Glyphs placed while no context was open (or in one that closed) have no pixels.
        if (texture && !texture->IsLoaded() && Display::HasContext()) {
            texture.Reset();
            slots.clear();
            shelfX = shelfY = Padding;
            shelfHeight = 0;
            ++generation;
        }
        if (!texture) texture = Texture::CreateAlpha(AtlasSize, AtlasSize, "glyphs");
    }
    void StartOver() {
        slots.clear();
        shelfX = shelfY = Padding;
        shelfHeight = 0;
        ++generation;
        if (texture) {
            // Glyph uploads do not cover the padding, so old pixels would otherwise show around
            // new glyphs.
            std::vector<std::uint8_t> zeros(static_cast<std::size_t>(AtlasSize) * AtlasSize, 0);
            texture->Update(0, 0, AtlasSize, AtlasSize, zeros.data());
        }
    }
    /// A free spot of the size, or false when the atlas is full.
    bool Place(int width, int height, int& x, int& y) {
        // Refuses what would not fit even an empty atlas, that is more than 2046 pixels a side.
        if (width + 2 * Padding > AtlasSize || height + 2 * Padding > AtlasSize) return false;
        // At shelfX 2000 a width of 60 needs 2061, past 2048, so a new shelf opens: from shelfY 1
        // with height 40 it starts at 42.
        if (shelfX + width + Padding > AtlasSize) {
            shelfY += shelfHeight + Padding;
            shelfX = Padding;
            shelfHeight = 0;
        }
        if (shelfY + height + Padding > AtlasSize) return false;
        x = shelfX;
        y = shelfY;
        shelfX += width + Padding;
        shelfHeight = std::max(shelfHeight, height);
        return true;
    }
};

GlyphAtlas& GlyphAtlas::Instance() {
    // Never destroyed: fonts and displays released during static destruction still call it.
    static GlyphAtlas* atlas = new GlyphAtlas();
    return *atlas;
}

// The releaser may only run later, since Instance() is still being initialised while this
// constructor runs.
GlyphAtlas::GlyphAtlas() : _impl(std::make_unique<Impl>()) {
    // The glyph texture goes with the context of a closing display.
    Display::AddReleaser([] { Instance().Reset(); });
}
GlyphAtlas::~GlyphAtlas() = default;

// May create the texture anew and so raise the generation.
const Texture* GlyphAtlas::GetTexture() {
    _impl->EnsureTexture();
    return _impl->texture.Get();
}

std::uint64_t GlyphAtlas::Generation() const { return _impl->generation; }

void GlyphAtlas::Reset() {
    _impl->texture.Reset();
    _impl->slots.clear();
    _impl->shelfX = _impl->shelfY = Padding;
    _impl->shelfHeight = 0;
    ++_impl->generation;
}

void GlyphAtlas::ForgetFont(const Font& font) {
    // Only the slots go; the pixels keep their place until the atlas starts over.
    std::erase_if(_impl->slots, [&](const auto& entry) { return entry.first.font == &font; });
    ++_impl->generation;  // a later font may reuse the address: layouts made with this one are redone
}

// The reference survives later insertions into the map, but not a start over, a reset or the font
// being forgotten.
const GlyphSlot& GlyphAtlas::Get(const Font& font, std::uint32_t glyphIndex, int pixelSize, int outlinePixels) {
    Impl& impl = *_impl;
    impl.EnsureTexture();
    const GlyphKey key{&font, glyphIndex, pixelSize, outlinePixels};
    if (auto it = impl.slots.find(key); it != impl.slots.end()) return it->second;

    GlyphSlot slot;
    Raster raster;
    auto* face = static_cast<FT_Face>(font.GetImpl().face);
    // Blank glyphs, such as a space, and failed ones skip this block and are cached with the
    // slot's defaults, so they are not rasterised again.
    if (Rasterise(face, glyphIndex, pixelSize, outlinePixels, raster) && raster.width > 0 && raster.rows > 0) {
        int x = 0, y = 0;
        if (!impl.Place(raster.width, raster.rows, x, y)) {
            // Full: start over. Layouts notice the new generation and ask again.
            impl.StartOver();
            if (!impl.Place(raster.width, raster.rows, x, y)) {
                Core::Log::Error("glyph of {} px does not fit the glyph atlas", pixelSize);
                // Caching the unplaced slot keeps the error from repeating on each request while
                // the slot lasts.
                return impl.slots.emplace(key, slot).first->second;
            }
        }
        impl.texture->Update(x, y, raster.width, raster.rows, raster.pixels.data());
        slot.left = static_cast<float>(raster.left);
        // Measured from the baseline: top 20 with 26 rows gives -6, so the glyph reaches 6 pixels
        // below it.
        slot.bottom = static_cast<float>(raster.top - raster.rows);
        slot.width = static_cast<float>(raster.width);
        slot.height = static_cast<float>(raster.rows);
        // Rows are stored top first, so the glyph's bottom is at the larger v.
        slot.uvX0 = static_cast<float>(x) / AtlasSize;
        // A glyph of 40 rows at y 1 gets uvY0 = 41/2048 and uvY1 = 1/2048.
        slot.uvY0 = static_cast<float>(y + raster.rows) / AtlasSize;
        slot.uvX1 = static_cast<float>(x + raster.width) / AtlasSize;
        slot.uvY1 = static_cast<float>(y) / AtlasSize;
        slot.empty = false;
    }
    return impl.slots.emplace(key, slot).first->second;
}

}  // namespace Quorlin::Stage
