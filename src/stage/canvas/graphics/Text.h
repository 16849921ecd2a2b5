#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "base/fields/Fields.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/text/TextLayout.h"

namespace Quorlin::Stage {

struct TextStyle;

/// A label: a text set in its rectangle with a font by asset name, size, colour, alignment,
/// wrapping, an outline and line spacing. It can shrink to fit (best fit), show colour tags
/// (<color=#RRGGBB>...</color>) and upper-case what it shows. Parents' layouts see its
/// preferred size.
class Text : public Graphic, public LayoutSource {
    STAGE_COMPONENT(Text)

public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// What is drawn: the text, upper-cased when asked.
    std::string DisplayText() const;
    const std::string& Font() const { return _font; }
    void SetFont(std::string name);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    /// Shrinks the size down to minFontSize until the text fits its rectangle.
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit, float minFontSize);
    bool RichText() const { return _richText; }
    void SetRichText(bool rich);
    bool UpperCase() const { return _upperCase; }
    void SetUpperCase(bool upper);
    Core::Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutline(Core::Color color, float width);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    /// The size the text asks for: unwrapped width, and the height at the current width.
    glm::vec2 PreferredSize() const;
    /// Whether the text spills out of its rectangle at its size (best fit not applied).
    bool IsOverflowing() const;
    /// The font size drawn last (smaller than FontSize when best fit shrank it).
    float DrawnFontSize() const { return _drawnFontSize; }

    void Draw(DrawList& list) override;
    LayoutSizes LayoutSizesOn(int axis) override;
    void Bind(Core::Fields& fields) override;

private:
    TextStyle Style(float pixelScale) const;
    void Changed();

    std::string _text;
    std::string _font = "Nunito-Black";
    float _fontSize = 32.0f;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _bestFit = false;
    float _minFontSize = 12.0f;
    bool _richText = true;
    bool _upperCase = false;
    Core::Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0.0f;
    float _lineSpacing = 1.0f;
    float _drawnFontSize = 0.0f;
    // The last layout and what it was made from: a label that did not change is not laid out again.
    struct LaidOut {
        std::string text;  // as set, before upper-casing
        bool upperCase = false;
        std::string shown;
        TextStyle style;
        glm::vec2 size{-1.0f};
        std::uint64_t atlasGeneration = 0;
        std::uint64_t fontGeneration = 0;
        TextLayoutResult result;
    };
    // The layout's vertices in world space, kept while neither the layout nor the transform moves.
    struct Placed {
        bool valid = false;
        glm::mat4 toWorld{1.0f};
        glm::vec2 origin{0.0f};
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    bool LayOut(const TextStyle& style, glm::vec2 size);
    void Place(const glm::mat4& toWorld, glm::vec2 origin);
    LaidOut _laidOut;
    Placed _placed;
};

/// Upper-cases what a label shows, leaving rich-text tags as written.
std::string UpperCaseText(std::string_view text);

}  // namespace Quorlin::Stage
