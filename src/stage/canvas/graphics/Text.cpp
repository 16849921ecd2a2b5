/*
 * Draws a label and reports its preferred size to layouts. Drawing runs in stages: the fields
 * become a TextStyle, LayOut turns the shown text into glyph quads in the rectangle, Place moves
 * those quads into world space, and Draw hands them to the draw list in chunks. The first two
 * results are cached in _laidOut and _placed, so an unchanged label costs only comparisons and a
 * label that just moves is placed again without a new layout. Setters do no layout themselves;
 * they mark the vertices dirty and, where the preferred size may change, mark the node for a
 * layout rebuild.
 */
#include "stage/canvas/graphics/Text.h"

#include <glm/mat4x4.hpp>

#include "base/text/Utf8.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/GlyphAtlas.h"
#include "stage/text/TextLayout.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Text);

namespace {

glm::vec4 ToVec(Core::Color c) { return {c.r, c.g, c.b, c.a}; }

// Quads per draw-list mesh: its indices are 16-bit.
constexpr std::size_t kQuadsPerMesh = 10000;

}  // namespace

std::string UpperCaseText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        // Next moves position past the character it reads, which is what advances the loop; start
        // keeps where that character began so its raw bytes can be copied.
        const char32_t c = Core::Utf8::Next(text, position);
        // Rich-text tags keep their case ("<color=#ffcc00>"); invalid bytes pass unchanged.
        if (c == U'<') inTag = true;
        if (c == Core::Utf8::Replacement)
            out.append(text.substr(start, position - start));
        else
            Core::Utf8::Append(out, inTag ? c : Core::Utf8::ToUpper(c));
        // Tested after the character is written, so the tag ends with its own '>' and upper-casing
        // resumes with the next character. A '<' that is never closed keeps the case of all that
        // follows: "a < b" gives "A < b".
        if (c == U'>') inTag = false;
    }
    return out;
}

// For changes that can alter the preferred size: the label must be drawn again and the layouts
// around it worked out again. Without a node there is nothing to rebuild.
void Text::Changed() {
    SetVerticesDirty();
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

void Text::SetText(std::string text) {
    // Setting the same text again marks nothing, so callers may do it every frame without causing
    // rebuilds.
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

std::string Text::DisplayText() const { return _upperCase ? UpperCaseText(_text) : _text; }

void Text::SetFont(std::string name) {
    _font = std::move(name);
    Changed();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    // Alignment moves glyphs within the rectangle and leaves the size asked for alone, so no
    // layout rebuild is requested.
    SetVerticesDirty();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    Changed();
}

void Text::SetBestFit(bool bestFit, float minFontSize) {
    _bestFit = bestFit;
    _minFontSize = minFontSize;
    Changed();
}

void Text::SetRichText(bool rich) {
    _richText = rich;
    Changed();
}

void Text::SetUpperCase(bool upper) {
    _upperCase = upper;
    Changed();
}

void Text::SetOutline(Core::Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

TextStyle Text::Style(float pixelScale) const {
    TextStyle style;
    auto font = FontLibrary::Instance().Find(_font);
    style.font = font.Get();
    style.size = _fontSize;
    // Best fit searches between minSize and maxSize; as maxSize is the set font size, it can
    // shrink the text but not enlarge it.
    style.autoSize = _bestFit;
    style.minSize = _minFontSize;
    style.maxSize = _fontSize;
    style.color = ToVec(DrawColor());
    Core::Color outline = _outlineColor;
    // The outline fades with the text: an outline alpha of 1 under a draw colour alpha of 0.5
    // gives 0.5.
    outline.a *= DrawColor().a;
    style.outlineColor = ToVec(outline);
    style.outlineWidth = _outlineWidth;
    style.lineSpacing = _lineSpacing;
    // Anchors are numbered in rows of three, so the remainder is the column and the quotient the
    // row: value 5 gives column 2, row 1. Reordering TextAnchor or either align enum would break
    // this.
    const int value = static_cast<int>(_alignment);
    style.alignH = static_cast<TextAlignH>(value % 3);
    style.alignV = static_cast<TextAlignV>(value / 3);
    style.wrap = _wrap;
    style.richText = _richText;
    style.pixelScale = pixelScale;
    return style;
}

// Measures at pixel scale 1, so the result does not follow the zoom. The height wraps at the width
// the rectangle has now, so the width has to be settled before the height is asked for. With
// wrapping off or no width yet, the limit of 1e9 leaves lines practically unbounded.
glm::vec2 Text::PreferredSize() const {
    const TextStyle style = Style(1.0f);
    const std::string shown = DisplayText();
    const float width = TextLayout::PreferredSize(shown, style).x;
    const float boxWidth = LocalRect().width;
    const float height = TextLayout::PreferredSize(shown, style, _wrap && boxWidth > 0 ? boxWidth : 1e9f).y;
    return {width, height};
}

bool Text::IsOverflowing() const { return !TextLayout::Fits(DisplayText(), Style(1.0f), LocalRect().Size()); }

// Returns true when it made a new layout and false when the cached one still holds; Draw uses this
// to decide whether to place the vertices again. Anything that affects the quads must be part of
// this comparison, or a stale layout stays on screen.
bool Text::LayOut(const TextStyle& style, glm::vec2 size) {
    const std::uint64_t atlas = GlyphAtlas::Instance().Generation();
    const std::uint64_t fonts = FontLibrary::Instance().Generation();
    if (_text == _laidOut.text && _upperCase == _laidOut.upperCase && style == _laidOut.style &&
        size == _laidOut.size && atlas == _laidOut.atlasGeneration && fonts == _laidOut.fontGeneration)
        return false;
    // The shown string is rebuilt only when its sources changed, so a resize or new colour reuses
    // it. The size starts at -1, which marks a label that was never laid out.
    if (_text != _laidOut.text || _upperCase != _laidOut.upperCase || _laidOut.size.x < 0) {
        _laidOut.text = _text;
        _laidOut.upperCase = _upperCase;
        _laidOut.shown = DisplayText();
    }
    _laidOut.result = TextLayout::Layout(_laidOut.shown, style, size);
    _laidOut.style = style;
    _laidOut.size = size;
    // Laying out may rasterise new glyphs and so start the atlas over: keep the generation after it.
    _laidOut.atlasGeneration = GlyphAtlas::Instance().Generation();
    // This is the generation read before the layout, so a font change during it makes the next
    // draw lay out again.
    _laidOut.fontGeneration = fonts;
    return true;
}

void Text::Place(const glm::mat4& toWorld, glm::vec2 origin) {
    const TextLayoutResult& layout = _laidOut.result;
    // Clearing keeps the vectors' capacity, so placing a label of similar length again needs no
    // new memory.
    _placed.vertices.clear();
    _placed.indices.clear();
    _placed.vertices.reserve(layout.quads.size() * 4);
    _placed.indices.reserve(layout.quads.size() * 6);
    auto corner = [&](glm::vec2 local, float u, float v, std::uint32_t color) {
        const glm::vec4 world = toWorld * glm::vec4(origin + local, 0.0f, 1.0f);
        Vertex out;
        out.x = world.x;
        out.y = world.y;
        out.u = u;
        out.v = v;
        // Glyph colours come packed from the layout (tags, outline); carry them over unchanged.
        out.color = color;
        _placed.vertices.push_back(out);
    };
    // A full chunk has 40000 vertices, so its highest index, 39999, fits in 16 bits. Quad 10000
    // starts at vertex 40000 and gets base 0 again, matching the span that Draw passes for the
    // second chunk.
    for (const GlyphQuad& quad : layout.quads) {
        // Indices are local to each draw-list chunk of kQuadsPerMesh quads.
        const auto base = static_cast<std::uint16_t>((_placed.vertices.size() % (4 * kQuadsPerMesh)));
        // The uv vector holds the coordinates of the min corner in x and y and of the max corner
        // in z and w. The corners go round the quad, which the two triangles below rely on.
        corner(quad.min, quad.uv.x, quad.uv.y, quad.color);
        corner({quad.min.x, quad.max.y}, quad.uv.x, quad.uv.w, quad.color);
        corner(quad.max, quad.uv.z, quad.uv.w, quad.color);
        corner({quad.max.x, quad.min.y}, quad.uv.z, quad.uv.y, quad.color);
        _placed.indices.insert(_placed.indices.end(),
                               {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3), base});
    }
    _placed.toWorld = toWorld;
    _placed.origin = origin;
    _placed.valid = true;
}

void Text::Draw(DrawList& list) {
    const Rect rect = LocalRect();
    // At 0.5 world units per pixel the scale is 2; a list that reports no pixel size gets 1.
    const float pixelScale = list.WorldPerPixel() > 0 ? 1.0f / list.WorldPerPixel() : 1.0f;
    const TextStyle style = Style(pixelScale);
    const bool laidOut = LayOut(style, rect.Size());
    const TextLayoutResult& layout = _laidOut.result;
    // Stored before the early return, so it is updated for a label without quads too.
    _drawnFontSize = layout.fontSize;
    ClearMeshDirty();
    if (layout.quads.empty()) return;
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    if (laidOut || !_placed.valid || toWorld != _placed.toWorld || rect.Min() != _placed.origin)
        Place(toWorld, rect.Min());
    DrawState state;
    state.texture = layout.texture;
    state.material = Material::Text;
    state.mask = InsideMask() ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
    const std::size_t quads = layout.quads.size();
    // With 25000 quads the chunks hold 10000, 10000 and 5000. The step must be the chunk size used
    // in Place, as the indices restart there. The spans only view the buffers in _placed.
    for (std::size_t first = 0; first < quads; first += kQuadsPerMesh) {
        const std::size_t count = std::min(kQuadsPerMesh, quads - first);
        list.AddMesh(state, SortKey{}, std::span<const Vertex>(_placed.vertices.data() + first * 4, count * 4),
                     std::span<const std::uint16_t>(_placed.indices.data() + first * 6, count * 6));
    }
}

LayoutSizes Text::LayoutSizesOn(int axis) {
    const glm::vec2 preferred = PreferredSize();
    // Only the preferred length is set, so the label itself insists on no minimum.
    return {0.0f, preferred[axis], 0.0f};
}

void Text::Bind(Core::Fields& fields) {
    Graphic::Bind(fields);
    FIELDS(fields, _text, _font, _fontSize, _alignment, _wrap, _bestFit, _minFontSize, _richText, _upperCase,
           _outlineColor, _outlineWidth, _lineSpacing);
    MarkAsset(fields, "font", AssetKind::Font);
    // Reading writes the fields directly, past the setters, so the change has to be announced
    // here.
    if (fields.Reading()) Changed();
}

}  // namespace Quorlin::Stage
