#pragma once

#include "ui/widgets/animations/BaseUIElementAnimation.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Fades the text label's alpha in (after the delay) and out (at once).
class UITextAnimation : public BaseUIElementAnimation {
    STAGE_COMPONENT(UITextAnimation)

public:
    /// Takes the text label of this node and makes it transparent, keeping its colour.
    void Prepare(float duration) override;

protected:
    void AnimateShow() override;
    void AnimateHide() override;

private:
    Core::Ref<Stage::Text> _text;
};

}  // namespace Quorlin::Game
