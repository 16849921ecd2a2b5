/*
 * Binds the jump height after the base animation's own fields, so that templates can fill it.
 */
#include "ui/widgets/animations/UIJumpAnimation.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(UIJumpAnimation);

void UIJumpAnimation::Bind(Core::Fields& fields) {
    BaseUIElementAnimation::Bind(fields);
    FIELDS(fields, _jumpHeight);
}

}  // namespace Quorlin::Game
