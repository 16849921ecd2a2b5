/*
 * Turns a string into positioned, coloured glyph quads. Parse strips the tags and gives each
 * character its colour and boldness, Run sets those characters on lines at one size, and
 * ChooseSize repeats Run to search for a size when auto-size is on. Layout then fetches the glyph
 * pictures from the shared GlyphAtlas and builds the quads, which belong to the atlas generation
 * recorded with them. PreferredSize and Fits stop after Run and never ask the atlas for a glyph.
 */
#include "stage/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "stage/render/DrawList.h"
#include "stage/text/FontFace.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/GlyphAtlas.h"

namespace Quorlin::Stage {

namespace TextLayoutLocal {

constexpr float FitSlack = 0.01f;  // units; rounding must not make a text that fits look too big
constexpr int AutoSizeSteps = 12;

/// One character after rich-text tags are taken out.
struct Char {
    char32_t code;
    glm::vec4 color;
    bool bold;
};

/// A character placed on a line, in units at the layout size.
struct Placed {
    // Kept per character because bold and fallback fonts can mix in one line, and a glyph index
    // has meaning only within its own font.
    const Font* font;
    std::uint32_t glyph;
    float x;
    glm::vec4 color;
};

struct Line {
    // Half-open range. The space at which a line wraps lies between this end and the next line's
    // first, so it belongs to neither line.
    std::size_t first = 0, end = 0;  // into the placed characters
    float width = 0;
};

// Reads one code point at i, which must be inside the text, and moves i on by at least one byte
// even for bad input, so the loop in Parse ends. The lead byte tells how many bytes follow: E2 82
// AC has two, and 0x2, 0x02 and 0x2C join to 0x20AC.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Stops on the offending byte without consuming it, as it may start a valid character
            // of its own.
            i += k;
            return 0xFFFD;
        }
        code = code << 6 | (next & 0x3F);
    }
    i += extra + 1;
    return code;
}

// Takes 6 or 8 hex digits after an optional # and leaves out untouched on failure. The digits 80
// give 8 * 16 + 0 = 128, then 128 / 255, about 0.5. The result's alpha is multiplied by the one
// passed in, so tagged parts fade with the rest of the text.
bool ParseHexColor(std::string_view hex, glm::vec4& out, float alpha) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < hex.size() / 2; ++k) {
        unsigned v = 0;
        for (int d = 0; d < 2; ++d) {
            const char ch = hex[k * 2 + d];
            const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
            if (digit < 0) return false;
            v = v * 16 + static_cast<unsigned>(digit);
        }
        value[k] = v;
    }
    out = {static_cast<float>(value[0]) / 255.0f, static_cast<float>(value[1]) / 255.0f,
           static_cast<float>(value[2]) / 255.0f, static_cast<float>(value[3]) / 255.0f * alpha};
    return true;
}

/// Takes the tags out of a text; unknown or broken tags stay as they are written.
std::vector<Char> Parse(std::string_view text, const TextStyle& style) {
    std::vector<Char> chars;
    chars.reserve(text.size());
    // A stack, so a closed colour tag returns to the colour around it. The style's own colour at
    // the bottom is never popped, which keeps colors.back() valid.
    std::vector<glm::vec4> colors{style.color};
    int bold = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (style.richText && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                glm::vec4 color;
                if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), color, style.color.a))
                    colors.push_back(color);
                else if (tag == "/color" && colors.size() > 1)
                    colors.pop_back();
                else if (tag == "b")
                    ++bold;
                else if (tag == "/b" && bold > 0)
                    --bold;
                else
                    known = false;
                // For an unknown tag i still points at the '<', which is then decoded as an
                // ordinary character.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t code = DecodeUtf8(text, i);
        chars.push_back(Char{code, colors.back(), bold > 0});
    }
    return chars;
}

// A line may break at these, and they never force a wrap themselves. The no-break space 0xA0 is
// not among them, so it holds its words together.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

/// The lines of a text at one size, without glyph pictures.
struct Measure {
    std::vector<Placed> placed;
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
    float ascender = 0;
    float lineStep = 0;
    bool fits = true;
    bool brokeWord = false;  ///< a word longer than the line was broken inside
};

// Factor from font units to layout units: at size 32 with 1000 units per em it is 0.032, so an
// advance of 500 becomes 16.
float Scale(const Font& font, float size) { return size / static_cast<float>(font.GetImpl().unitsPerEm); }

// Refills m in one walk over the characters. Line metrics come from the primary font even where a
// bold or fallback font supplies glyphs, so the lines stay evenly spaced.
void Run(const std::vector<Char>& chars, const TextStyle& style, const Font* primary, float size, glm::vec2 box,
         Measure& m) {
    m.placed.clear();
    m.lines.clear();
    m.brokeWord = false;
    const Font::Impl& face = primary->GetImpl();
    const float scale = Scale(*primary, size);
    m.ascender = static_cast<float>(face.ascender) * scale;
    m.lineStep = static_cast<float>(face.lineHeight) * scale * style.lineSpacing;
    // A box without width turns wrapping off instead of breaking after every character.
    const bool wrap = style.wrap && box.x > 0;
    const auto& fonts = FontLibrary::Instance();

    Line line;
    float pen = 0;
    std::size_t lastBreak = SIZE_MAX;  // index in placed of the space where the line may break
    const Font* previousFont = nullptr;
    std::uint32_t previousGlyph = 0;
    std::vector<float> rights;  // right edge of each placed character from its line's start; spaces add none
    rights.reserve(chars.size());
    // Ends the line before index end and starts the next at index next; the two differ when the
    // space at a wrap is dropped. A break position on the closed line is of no use to the new one,
    // hence the reset.
    auto closeLine = [&](std::size_t end, std::size_t next) {
        float width = 0;
        for (std::size_t k = line.first; k < end; ++k) width = std::max(width, rights[k]);
        m.lines.push_back(Line{line.first, end, width});
        line = Line{next, next, 0};
        lastBreak = SIZE_MAX;
    };
    for (const Char& ch : chars) {
        if (ch.code == '\n') {
            closeLine(m.placed.size(), m.placed.size());
            pen = 0;
            previousFont = nullptr;
            continue;
        }
        const Font* wanted = ch.bold && style.boldFont ? style.boldFont : primary;
        const Font* font = fonts.FontFor(wanted, ch.code);
        const Font::Impl& impl = font->GetImpl();
        const std::uint32_t glyph = impl.GlyphIndex(ch.code);
        const float fontScale = Scale(*font, size);
        // Kerning pairs exist only inside one font, so a change of font or a newline skips them.
        if (previousFont == font) pen += static_cast<float>(impl.Kerning(previousGlyph, glyph)) * fontScale;
        const float advance = static_cast<float>(impl.Advance(glyph)) * fontScale;
        const bool space = IsSpace(ch.code);
        // The last test keeps a character wider than the box on an empty line, where a break would
        // only add a blank line above it.
        if (wrap && !space && pen + advance > box.x + FitSlack && m.placed.size() > line.first) {
            if (lastBreak != SIZE_MAX) {
                // Break at the last space: the word moves down whole.
                const std::size_t next = lastBreak + 1;
                // With advances of 20, no kerning and a box of 100, the last b of "aa bbb" would
                // end at 120. The shift is 60, the x of the first b; the two placed b's move to 0
                // and 20, and the pen goes from 100 to 40.
                const float shift = next < m.placed.size() ? m.placed[next].x : pen;
                closeLine(lastBreak, next);
                for (std::size_t k = next; k < m.placed.size(); ++k) {
                    m.placed[k].x -= shift;
                    rights[k] -= shift;
                }
                pen -= shift;
            } else {
                // A word longer than the line is broken where it overflows.
                m.brokeWord = true;
                closeLine(m.placed.size(), m.placed.size());
                pen = 0;
            }
        }
        if (space) lastBreak = m.placed.size();
        m.placed.push_back(Placed{font, glyph, pen, ch.color});
        // A space reaches only to its own start, so a single trailing space does not push centred
        // or right-aligned text aside.
        rights.push_back(space ? pen : pen + advance);
        pen += advance;
        previousFont = font;
        previousGlyph = glyph;
    }
    // Runs for empty text too, so there is at least one line and lines.size() - 1 below cannot
    // wrap around.
    closeLine(m.placed.size(), m.placed.size());
    m.width = 0;
    for (auto& l : m.lines) m.width = std::max(m.width, l.width);
    const float lineBox = static_cast<float>(face.ascender - face.descender) * scale;
    // The step counts between lines only: three lines with a lineBox of 40 and a step of 48 make
    // 40 + 2 * 48 = 136.
    m.height = lineBox + m.lineStep * static_cast<float>(m.lines.size() - 1);
    m.fits = m.width <= box.x + FitSlack && m.height <= box.y + FitSlack;
}

const Font* Primary(const TextStyle& style) {
    if (style.font) return style.font;
    return FontLibrary::Instance().FontFor(nullptr, 'A');
}

// Bisects between the two limits, relying on a text that fits at one size also fitting at smaller
// ones. If no tried size is good, the least size is returned although the text may overflow there.
float ChooseSize(const std::vector<Char>& chars, const TextStyle& style, const Font* font, glm::vec2 box, Measure& m) {
    if (!style.autoSize) return style.size;
    float low = std::min(style.minSize, style.maxSize), high = std::max(style.minSize, style.maxSize);
    // A shrinking label keeps its words whole when the least size lets it: only a word too long
    // for the line even then is broken, at the largest size that fits.
    Run(chars, style, font, low, box, m);
    // Saved now because the runs that follow overwrite m.brokeWord.
    const bool wholeWords = !m.brokeWord;
    const auto good = [&] { return m.fits && (!wholeWords || !m.brokeWord); };
    Run(chars, style, font, high, box, m);
    if (good()) return high;
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        Run(chars, style, font, middle, box, m);
        if (good())
            low = middle;
        else
            high = middle;
    }
    return low;
}

}  // namespace TextLayoutLocal
using namespace TextLayoutLocal;

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, glm::vec2 box) {
    TextLayoutResult result;
    const Font* font = Primary(style);
    if (!font) return result;
    const std::vector<Char> chars = Parse(text, style);
    Measure m;
    const float size = ChooseSize(chars, style, font, box, m);
    // The search leaves m at the last size it tried, and without auto-size m is still empty, so
    // the lines are made here at the final size.
    Run(chars, style, font, size, box, m);
    result.fontSize = size;
    result.extent = {m.width, m.height};
    result.lineCount = static_cast<int>(m.lines.size());
    result.fits = m.fits;

    auto& atlas = GlyphAtlas::Instance();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * style.pixelScale)));
    // Derived from the rounded pixel size, so the drawn glyphs keep the exact layout size: 10.3 at
    // a scale of 2 gives 21 pixels of about 0.49 units each.
    const float unitsPerPixel = size / static_cast<float>(pixelSize);
    const int outlinePixels =
        style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / unitsPerPixel))) : 0;
    // The top edge of the text, measured up from the box's bottom. In a box 100 high, a text 40
    // high centred gets (100 + 40) / 2 = 70, leaving 30 above and below.
    const float top = style.alignV == TextAlignV::Top      ? box.y
                      : style.alignV == TextAlignV::Middle ? (box.y + m.height) * 0.5f
                                                           : m.height;
    const glm::vec4 outlineColor{style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                                 style.outlineColor.a * style.color.a};
    // Bounded, since a text needing more glyphs than the atlas holds would make it start over on
    // every try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint64_t generation = atlas.Generation();
        result.quads.clear();
        // Outlines of the whole text come before the fills, so no letter's outline covers its
        // neighbour's fill.
        for (int pass = outlinePixels > 0 ? 0 : 1; pass < 2; ++pass) {
            const int outline = pass == 0 ? outlinePixels : 0;
            for (std::size_t l = 0; l < m.lines.size(); ++l) {
                const Line& line = m.lines[l];
                const float offset = style.alignH == TextAlignH::Left     ? 0.0f
                                     : style.alignH == TextAlignH::Center ? (box.x - line.width) * 0.5f
                                                                          : box.x - line.width;
                const float baseline = top - m.ascender - m.lineStep * static_cast<float>(l);
                // An empty last line has first equal to placed.size(), so there is no character to
                // read.
                const float lineStart = line.first < m.placed.size() ? m.placed[line.first].x : 0.0f;
                for (std::size_t k = line.first; k < line.end; ++k) {
                    const Placed& p = m.placed[k];
                    const GlyphSlot& slot = atlas.Get(*p.font, p.glyph, pixelSize, outline);
                    if (slot.empty) continue;
                    GlyphQuad quad;
                    // Pixel-snap the pen so glyph texels meet screen pixels.
                    const float x = std::round((offset + p.x - lineStart) / unitsPerPixel) * unitsPerPixel;
                    const float y = std::round(baseline / unitsPerPixel) * unitsPerPixel;
                    quad.min = {x + slot.left * unitsPerPixel, y + slot.bottom * unitsPerPixel};
                    quad.max = quad.min + glm::vec2(slot.width, slot.height) * unitsPerPixel;
                    quad.uv = {slot.uvX0, slot.uvY0, slot.uvX1, slot.uvY1};
                    quad.color = PackColor(pass == 0 ? outlineColor : p.color);
                    result.quads.push_back(quad);
                }
            }
        }
        if (atlas.Generation() == generation) break;  // the atlas started over mid-way: place again
    }
    result.texture = atlas.GetTexture();
    result.atlasGeneration = atlas.Generation();
    return result;
}

glm::vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float maxWidth) {
    const Font* font = Primary(style);
    if (!font) return {};
    TextStyle unsized = style;
    unsized.autoSize = false;
    unsized.wrap = style.wrap && maxWidth < 1e9f;
    Measure m;
    // An auto-sized text asks for the room it needs at its largest size. The huge height leaves
    // the width as the one limit.
    Run(Parse(text, unsized), unsized, font, style.autoSize ? style.maxSize : style.size, {maxWidth, 1e9f}, m);
    return {m.width, m.height};
}

bool TextLayout::Fits(std::string_view text, const TextStyle& style, glm::vec2 box) {
    const Font* font = Primary(style);
    // Without a font Layout makes no quads, so nothing can overflow.
    if (!font) return true;
    Measure m;
    Run(Parse(text, style), style, font, style.size, box, m);
    return m.fits;
}

}  // namespace Quorlin::Stage
