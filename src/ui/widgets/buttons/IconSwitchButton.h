#pragma once

#include <string>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A two-state switch that swaps the sprite of one image. A click flips the state before the
/// listeners hear it.
class IconSwitchButton : public BaseButton {
    STAGE_COMPONENT(IconSwitchButton)

public:
    void SetState(bool enabled);
    bool State() const { return _enabled; }
    /// Shows the sprite of a state (the state itself stays).
    void SetSprite(bool state);
    void SetNativeSize();
    void SetLabel(const std::string& text);

    void Bind(Core::Fields& fields) override;

protected:
    void PerformOnClick() override;

private:
    bool _enabled = false;
    Core::Ref<Stage::Image> _icon;
    std::string _iconFalse;
    std::string _iconTrue;
    Core::Ref<Stage::Text> _label;
    float _delay = 0;
};

}  // namespace Quorlin::Game
