#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Stage {
class RawImage;
class RenderTexture;
class Sprite;
struct Rect;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One cut-out of the level hider: a picture drawn into a screen rectangle (x, y, width, height
/// in screen pixels, origin top left, as touches and cameras count them).
struct LevelHiderElementForm {
    Core::Shared<Stage::Sprite> texture;
    glm::vec4 screenRect{0.0f};
};

/// A full-screen dimmer with cut-outs: the forms are drawn into a render texture over opaque
/// black, a raw image shows it over the screen, and touches pass only where a form lies.
class LevelHider : public Panel {
public:
    static constexpr int RAW_IMAGE_SIZE = 1024;
    static constexpr float SHOWN_ALPHA = 0.6f;
    static constexpr float FADE_DURATION = 0.5f;
    /// A rendered pixel whose red is below this is dark: the dimmer catches touches there.
    static constexpr float DARK_RED = 0.01f;

    ~LevelHider() override;

    /// Finds the raw image and makes the render texture it shows.
    void Init();
    void Show(std::vector<LevelHiderElementForm> forms, bool hiderOn);
    virtual void Hide();
    bool IsActive() const { return _activeStatus; }
    /// Clears the render texture to opaque black and draws every form into its screen rectangle.
    void RenderForms();
    /// True where the dimmer catches the touch: a dark pixel under it.
    bool IsScreenPointHidden(glm::vec2 screenPoint) const;
    /// The touch filter of the raw image: a touch is caught only where the dimmer is dark.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const { return IsScreenPointHidden(screenPoint); }
    /// The render texture's pixel under a screen point (rows top first, like screen points).
    static glm::ivec2 RenderPixelOf(glm::vec2 screenPoint, float ratio);
    /// The part of the render texture that stands for a camera's viewport (x, y, width, height,
    /// normalised, from the bottom left), as the raw image's texture coordinates.
    static Stage::Rect UvRectFor(const Stage::Rect& viewport, glm::vec2 screenSize, float ratio);
    /// The screen rectangle the dimmer covers, in screen pixels.
    glm::vec4 Rect() const { return {0.0f, 0.0f, _screenWidth, _screenHeight}; }
    /// Render-texture pixels per screen pixel.
    float Ratio() const { return _ratio; }
    const Core::Shared<Stage::RenderTexture>& RenderTexture() const { return _renderTexture; }

    void Bind(Core::Fields& fields) override;

protected:
    using Panel::Panel;
    void PerformDispose() override;

    Core::Ref<Stage::RawImage> _hiderImage;
    Core::Shared<Stage::RenderTexture> _renderTexture;
    float _ratio = 1.0f;
    float _screenWidth = 0.0f;
    float _screenHeight = 0.0f;
    std::vector<LevelHiderElementForm> _formsForRender;
    Stage::Sequence _sequence;
    bool _activeStatus = false;

private:
    void MeasureScreen();
    bool InsideAnyForm(glm::vec2 screenPoint) const;
};

}  // namespace Quorlin::Game
