#pragma once

#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

/// A body-part button: an icon button that plays "decor_swap" in place of the kit's click sound.
/// A selected part is shown by locking the button.
class BodyPartButton : public IconButton {
    STAGE_COMPONENT(BodyPartButton)
public:
    static constexpr const char* ClickSound = "decor_swap";

protected:
    void PerformOnClick() override;
};

}  // namespace Quorlin::Game
