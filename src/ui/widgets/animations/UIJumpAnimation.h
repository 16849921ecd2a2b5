#pragma once

#include "ui/widgets/animations/BaseUIElementAnimation.h"

namespace Quorlin::Game {

/// Holds a jump height for templates; preparing, showing and hiding leave the element as it is.
class UIJumpAnimation : public BaseUIElementAnimation {
    STAGE_COMPONENT(UIJumpAnimation)

public:
    void Prepare(float duration) override { (void)duration; }

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShow() override {}
    void AnimateHide() override {}

private:
    float _jumpHeight = 0;
};

}  // namespace Quorlin::Game
