#pragma once

#include <string>

#include "base/Event.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The common button of windows and HUD panels: an icon on a background with an optional
/// caption, springing in and out by scale, with the standard click sound.
class IconButton : public BaseButton {
    STAGE_COMPONENT(IconButton)

public:
    static constexpr float ANIM_DURATION = 0.16f;
    static constexpr float ANIM_DELAY = 0.08f;

    /// Raised when the show or the hide animation ends.
    Core::Event<> OnShow;
    Core::Event<> OnHide;

    /// Sets the icon's sprite; with `resize` the icon takes the sprite's own size.
    void SetSprite(const std::string& sprite, bool resize = false);
    void SetText(const std::string& text);
    /// Prepares a show: both parts shrink to nothing and the tweens wait `delayFactor` steps.
    void PrepareForAnimation(float delayFactor);

    Core::Ref<Stage::Image> Icon() const { return _icon; }
    Core::Ref<Stage::Image> Background() const { return _background; }
    Core::Ref<Stage::Text> TextLabel() const { return _textLabel; }

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void AnimateShow() override;
    void ForceAnimateShowComplete() override;
    void AnimateHide() override;
    void PerformOnClick() override;

private:
    Stage::Tween ScaleTo(const Core::Ref<Stage::Image>& part, const char* info, float scale, Stage::Ease ease);
    void RaiseWhenDone(Stage::Tween& icon, Stage::Tween& background, bool shown);

    Core::Ref<Stage::Image> _icon;
    Core::Ref<Stage::Image> _background;
    Core::Ref<Stage::Text> _textLabel;
    float _delay = 0;
    Stage::Tween _backgroundTween;
    Stage::Tween _iconTween;
};

}  // namespace Quorlin::Game
