/*
 * Registers the three receivers by name on top of the text button's fields, so that animation
 * clips can call them.
 */
#include "ui/widgets/buttons/SimpleTextAnimationEventButton.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(SimpleTextAnimationEventButton);

void SimpleTextAnimationEventButton::Bind(Core::Fields& fields) {
    SimpleTextButton::Bind(fields);
    METHODS(fields, HalfHideAnimationIsDone, HideAnimationFinished, ShowAnimationFinished);
}

}  // namespace Quorlin::Game
