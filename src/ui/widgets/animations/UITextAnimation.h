#pragma once

#include "ui/widgets/animations/GraphicFadeAnimation.h"

namespace Quorlin::Game {

/// Fades the text label's alpha in (after the delay) and out (at once).
class UITextAnimation : public GraphicFadeAnimation {
    STAGE_COMPONENT(UITextAnimation)

public:
    /// Takes the text label of this node and makes it transparent, keeping its colour.
    void Prepare(float duration) override;
};

}  // namespace Quorlin::Game
