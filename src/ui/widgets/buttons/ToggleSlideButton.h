#pragma once

#include <string>

#include "stage/tween/Tween.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A sliding switch: the knob glides to the right guide when on and to the left one when off,
/// and the track changes its picture. A click flips it, silently.
class ToggleSlideButton : public BaseButton {
    STAGE_COMPONENT(ToggleSlideButton)

public:
    static constexpr float TOGGLE_ANIM_DURATION = 0.1f;

    bool IsToggled() const { return _isToggled; }
    /// Stores the state and slides the knob to match.
    void SetIsToggled(bool toggled);

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void PerformOnClick() override;

private:
    void UpdateView();
    void SetEnabledState();
    void SetDisabledState();
    void Slide(const Core::Ref<Stage::Node>& guide, const char* info);

    bool _isToggled = true;
    Core::Ref<Stage::Image> _background;
    Core::Ref<Stage::Image> _toggle;
    std::string _enabledBackground;
    std::string _disabledBackground;
    Core::Ref<Stage::Node> _leftGuiding;
    Core::Ref<Stage::Node> _rightGuiding;
    Stage::Tween _tween;
};

}  // namespace Quorlin::Game
