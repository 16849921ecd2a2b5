#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Stage {
class Image;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One cut-out of the level hider: a picture drawn into a screen rectangle (x, y, width, height
/// in screen pixels, origin bottom left).
struct LevelHiderElementForm {
    Core::Shared<Stage::Sprite> texture;
    glm::vec4 screenRect{0.0f};
};

/// A full-screen dimmer with cut-outs: everything is dark but the forms, and touches pass only
/// through the forms.
class LevelHider : public Panel {
public:
    static constexpr int RAW_IMAGE_SIZE = 1024;
    static constexpr float SHOWN_ALPHA = 0.6f;
    static constexpr float FADE_DURATION = 0.5f;

    void Init();
    void Show(std::vector<LevelHiderElementForm> forms, bool hiderOn);
    virtual void Hide();
    bool IsActive() const { return _activeStatus; }
    void RenderForms();
    /// True where the dimmer catches the touch: outside every drawn form.
    bool IsScreenPointHidden(glm::vec2 screenPoint) const;
    /// The touch filter: a touch is caught only where the dimmer is dark.
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const { return IsScreenPointHidden(screenPoint); }
    float Ratio() const { return _ratio; }

    void Bind(Core::Fields& fields) override;

protected:
    using Panel::Panel;

    Core::Ref<Stage::Image> _hiderImage;
    float _ratio = 1.0f;
    float _screenWidth = 0.0f;
    float _screenHeight = 0.0f;
    std::vector<LevelHiderElementForm> _formsForRender;
    Stage::Sequence _sequence;
    bool _activeStatus = false;
};

}  // namespace Quorlin::Game
