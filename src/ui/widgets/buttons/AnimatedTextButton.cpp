/*
 * Binds the animator after the fields of the simple text button, whose labels and click handling
 * stay as they are.
 */
#include "ui/widgets/buttons/AnimatedTextButton.h"

#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(AnimatedTextButton);

void AnimatedTextButton::Bind(Core::Fields& fields) {
    SimpleTextButton::Bind(fields);
    FIELDS(fields, animator);
}

}  // namespace Quorlin::Game
