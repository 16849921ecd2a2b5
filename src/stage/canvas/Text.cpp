/*
 * Turns a string and its style into glyph quads and sends them to the draw list in world
 * coordinates. Setters store a value and mark the mesh dirty, and those that go through Changed
 * also ask for a layout rebuild. Draw and the measuring methods build their input from DisplayText
 * and Style, so upper case and best fit count the same in both. Draw keeps its last layout and
 * makes a new one only when the text, style, box size or glyph atlas generation differs.
 */
#include "stage/canvas/Text.h"

#include <glm/mat4x4.hpp>

#include "base/Utf8.h"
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

}  // namespace

// Upper-cases code point by code point, so "<b>hi</b>" becomes "<b>HI</b>". A '<' that is never
// closed leaves the rest of the text in its own case.
std::string UpperCaseText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const char32_t c = Core::Utf8::Next(text, position);
        // Rich-text tags keep their case ("<color=#ffcc00>"); invalid bytes pass unchanged.
        if (c == U'<') inTag = true;
        // Replacement stands for bytes that did not decode, so the source bytes are copied instead
        // of the decoded character.
        if (c == Core::Utf8::Replacement)
            out.append(text.substr(start, position - start));
        else
            Core::Utf8::Append(out, inTag ? c : Core::Utf8::ToUpper(c));
        if (c == U'>') inTag = false;
    }
    return out;
}

// For changes that can alter the preferred size: the mesh is redone and the parent layout gets to
// measure again. With no node yet, only the mesh is marked.
void Text::Changed() {
    SetVerticesDirty();
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

void Text::SetText(std::string text) {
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
    // Alignment moves glyphs inside the box, so no layout rebuild is asked for.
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

// Best fit searches between _minFontSize and _fontSize, so the set font size is also the upper
// limit. Measuring passes a pixel scale of 1; Draw passes the real one.
TextStyle Text::Style(float pixelScale) const {
    TextStyle style;
    auto font = FontLibrary::Instance().Find(_font);
    style.font = font.Get();
    style.size = _fontSize;
    style.autoSize = _bestFit;
    style.minSize = _minFontSize;
    style.maxSize = _fontSize;
    style.color = ToVec(DrawColor());
    Core::Color outline = _outlineColor;
    // The outline fades with the text: an outline alpha of 0.5 under a draw alpha of 0.5 gives
    // 0.25.
    outline.a *= DrawColor().a;
    style.outlineColor = ToVec(outline);
    style.outlineWidth = _outlineWidth;
    style.lineSpacing = _lineSpacing;
    // Anchors count in rows of three, column first: value 5 gives column 5 % 3 = 2 and row 5 / 3 =
    // 1. Reordering TextAnchor would break this.
    const int value = static_cast<int>(_alignment);
    style.alignH = static_cast<TextAlignH>(value % 3);
    style.alignV = static_cast<TextAlignV>(value / 3);
    style.wrap = _wrap;
    style.richText = _richText;
    style.pixelScale = pixelScale;
    return style;
}

glm::vec2 Text::PreferredSize() const {
    const TextStyle style = Style(1.0f);
    const std::string shown = DisplayText();
    const float width = TextLayout::PreferredSize(shown, style).x;
    const float boxWidth = LocalRect().width;
    const float height = TextLayout::PreferredSize(shown, style, _wrap && boxWidth > 0 ? boxWidth : 1e9f).y;
    return {width, height};
}

bool Text::IsOverflowing() const { return !TextLayout::Fits(DisplayText(), Style(1.0f), LocalRect().Size()); }

void Text::Draw(DrawList& list) {
    const Rect rect = LocalRect();
    // Pixels per world unit: 0.5 world units per pixel gives a scale of 2. Zero or less falls back
    // to 1 to avoid the division.
    const float pixelScale = list.WorldPerPixel() > 0 ? 1.0f / list.WorldPerPixel() : 1.0f;
    std::string shown = DisplayText();
    TextStyle style = Style(pixelScale);
    const std::uint64_t generation = GlyphAtlas::Instance().Generation();
    // The atlas generation belongs to the key because the kept quads hold texture coordinates into
    // the atlas.
    if (shown != _laidOut.text || !(style == _laidOut.style) || rect.Size() != _laidOut.size ||
        generation != _laidOut.atlasGeneration) {
        _laidOut.result = TextLayout::Layout(shown, style, rect.Size());
        _laidOut.text = std::move(shown);
        _laidOut.style = style;
        _laidOut.size = rect.Size();
        // Read again after the layout, so a generation change made by the layout itself does not
        // force another one at the next draw.
        _laidOut.atlasGeneration = GlyphAtlas::Instance().Generation();
    }
    const TextLayoutResult& layout = _laidOut.result;
    _drawnFontSize = layout.fontSize;
    ClearMeshDirty();
    if (layout.quads.empty()) return;
    _mesh.Clear();
    for (const GlyphQuad& quad : layout.quads) {
        // Quads are relative to the lower corner of the box, so they shift by rect.Min() into the
        // node's local space.
        const glm::vec2 min = rect.Min() + quad.min, max = rect.Min() + quad.max;
        const auto base = static_cast<std::uint32_t>(_mesh.vertices.size());
        const Core::Color white{1, 1, 1, 1};
        _mesh.vertices.push_back({min, {quad.uv.x, quad.uv.y}, white});
        _mesh.vertices.push_back({{min.x, max.y}, {quad.uv.x, quad.uv.w}, white});
        _mesh.vertices.push_back({max, {quad.uv.z, quad.uv.w}, white});
        _mesh.vertices.push_back({{max.x, min.y}, {quad.uv.z, quad.uv.y}, white});
        _mesh.indices.insert(_mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    DrawState state;
    state.texture = layout.texture;
    state.material = Material::Text;
    state.mask = InsideMask() ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
    // Glyph colours come packed from the layout (tags, outline); carry them over unchanged.
    std::vector<Vertex> vertices;
    // The transform is applied at every draw and is not part of the cached layout, so a node that
    // moves needs no new layout.
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    for (std::size_t i = 0; i < _mesh.vertices.size(); ++i) {
        const UIVertex& v = _mesh.vertices[i];
        const glm::vec4 world = toWorld * glm::vec4(v.position, 0.0f, 1.0f);
        Vertex out;
        out.x = world.x;
        out.y = world.y;
        out.u = v.uv.x;
        out.v = v.uv.y;
        // Four vertices were pushed per quad, in order, so vertices 4 to 7 take the colour of quad
        // 1.
        out.color = layout.quads[i / 4].color;
        vertices.push_back(out);
    }
    // Indices are 16-bit, so a mesh holds at most 10000 quads, whose highest index is 39999. 25000
    // quads go out as 40000, 40000 and 20000 vertices, with indices starting from 0 in each batch.
    for (std::size_t first = 0; first < vertices.size(); first += 4 * 10000) {
        const std::size_t count = std::min<std::size_t>(4 * 10000, vertices.size() - first);
        std::vector<std::uint16_t> indices;
        for (std::uint16_t q = 0; q < count / 4; ++q) {
            const std::uint16_t b = q * 4;
            indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2),
                                           static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3), b});
        }
        list.AddMesh(state, SortKey{}, std::span<const Vertex>(vertices.data() + first, count), indices);
    }
}

LayoutSizes Text::LayoutSizesOn(int axis) {
    const glm::vec2 preferred = PreferredSize();
    // Axis 0 picks the width and axis 1 the height.
    return {0.0f, preferred[axis], 0.0f};
}

void Text::Bind(Core::Fields& fields) {
    Graphic::Bind(fields);
    FIELDS(fields, _text, _font, _fontSize, _alignment, _wrap, _bestFit, _minFontSize, _richText, _upperCase,
           _outlineColor, _outlineWidth, _lineSpacing);
    MarkAsset(fields, "font", AssetKind::Font);
    // Reading writes the fields directly, past the setters, so the change is announced here.
    if (fields.Reading()) Changed();
}

}  // namespace Quorlin::Stage
