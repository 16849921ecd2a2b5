#pragma once

#include "ui/widgets/animations/BaseUIElementAnimation.h"

namespace Quorlin::Stage {
class Image;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Fades the image's alpha in (after the delay) and out (at once).
class UIImageAnimation : public BaseUIElementAnimation {
    STAGE_COMPONENT(UIImageAnimation)

public:
    /// Takes the image of this node and makes it transparent, keeping its colour.
    void Prepare(float duration) override;

protected:
    void AnimateShow() override;
    void AnimateHide() override;

private:
    Core::Ref<Stage::Image> _image;
};

}  // namespace Quorlin::Game
