#pragma once

#include <string>

#include "ui/widgets/buttons/TwoStateButton.h"

namespace Quorlin::Stage {
class Image;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A two-state switch that swaps the sprite of one image. A click flips the state before the
/// listeners hear it.
class IconSwitchButton : public TwoStateButton {
    STAGE_COMPONENT(IconSwitchButton)

public:
    void SetState(bool enabled) override;
    /// Shows the sprite of a state (the state itself stays).
    void SetSprite(bool state);
    void SetNativeSize();

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _icon;
    std::string _iconFalse;
    std::string _iconTrue;
    float _delay = 0;
};

}  // namespace Quorlin::Game
