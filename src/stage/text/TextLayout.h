#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "stage/text/Font.h"

namespace Quorlin::Stage {

class Texture;

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// How a text is set: font and size in units, colours, outline, alignment, wrapping and auto-size.
struct TextStyle {
    const Font* font = nullptr;      ///< null: the first fallback font
    const Font* boldFont = nullptr;  ///< used inside <b>...</b>; null: `font`
    float size = 32.0f;
    /// Shrinks the size (never below minSize, never above maxSize) until the text fits its box.
    bool autoSize = false;
    float minSize = 12.0f;
    float maxSize = 72.0f;
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;  ///< in units; 0 = no outline
    float lineSpacing = 1.0f;   ///< multiple of the font's line height
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;      ///< word wrap at the box's width; words longer than a line are broken
    bool richText = true;  ///< <color=#RRGGBB>...</color>, <color=#RRGGBBAA>, <b>...</b>
    /// Screen pixels per unit: glyphs are rasterised at size x pixelScale so they stay sharp.
    float pixelScale = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

/// One glyph (or glyph outline) to draw: its rectangle in units from the box's lower-left (y up).
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 uv{0.0f};  ///< lower-left uv in xy, upper-right uv in zw
    std::uint32_t color = 0xFFFFFFFFu;
};

/// A laid-out text: outline quads first, then fill quads, all on the glyph atlas texture.
struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    const Texture* texture = nullptr;
    std::uint64_t atlasGeneration = 0;
    float fontSize = 0.0f;   ///< the size used (after auto-size)
    glm::vec2 extent{0.0f};  ///< width of the widest line, height of all lines
    int lineCount = 0;
    bool fits = true;  ///< every line fits the box in width and height
};

/// Lays out text in a box.
class TextLayout {
public:
    static TextLayoutResult Layout(std::string_view text, const TextStyle& style, glm::vec2 box);
    /// The size the text wants: unwrapped width (or wrapped at maxWidth) and its height.
    static glm::vec2 PreferredSize(std::string_view text, const TextStyle& style, float maxWidth = 1e9f);
    /// Whether it fits the box at the style's size (auto-size ignored).
    static bool Fits(std::string_view text, const TextStyle& style, glm::vec2 box);
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::TextAlignH, Left, Center, Right);
ENUM_NAMES(Quorlin::Stage::TextAlignV, Top, Middle, Bottom);
