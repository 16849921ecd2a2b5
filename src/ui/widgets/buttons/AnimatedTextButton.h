#pragma once

#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Stage {
class Animator;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A text button that carries an animator for templates to drive.
class AnimatedTextButton : public SimpleTextButton {
    STAGE_COMPONENT(AnimatedTextButton)

public:
    Core::Ref<Stage::Animator> animator;

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
