#pragma once

#include "ui/widgets/animations/BaseUIElementAnimation.h"

namespace Quorlin::Stage {
class Graphic;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The base of the animations that fade one graphic of their node: its alpha in (after the
/// delay) and out (at once).
class GraphicFadeAnimation : public BaseUIElementAnimation {
protected:
    /// Keeps the graphic and makes it transparent, keeping its colour.
    void PrepareFade(float duration, Core::Ref<Stage::Graphic> graphic);
    void AnimateShow() override;
    void AnimateHide() override;

private:
    Core::Ref<Stage::Graphic> _graphic;
};

}  // namespace Quorlin::Game
