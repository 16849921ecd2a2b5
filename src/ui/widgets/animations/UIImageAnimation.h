#pragma once

#include "ui/widgets/animations/GraphicFadeAnimation.h"

namespace Quorlin::Game {

/// Fades the image's alpha in (after the delay) and out (at once).
class UIImageAnimation : public GraphicFadeAnimation {
    STAGE_COMPONENT(UIImageAnimation)

public:
    /// Takes the image of this node and makes it transparent, keeping its colour.
    void Prepare(float duration) override;
};

}  // namespace Quorlin::Game
