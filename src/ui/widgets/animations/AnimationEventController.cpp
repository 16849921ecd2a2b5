/*
 * Registers the two clip receivers by name, and drops the listeners of both events when the
 * component is destroyed.
 */
#include "ui/widgets/animations/AnimationEventController.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(AnimationEventController);

void AnimationEventController::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    METHODS(fields, OnAnimationStart, OnAnimationEnd);
}

void AnimationEventController::OnDestroy() {
    OnAnimationStartEvent.Clear();
    OnAnimationEndEvent.Clear();
}

}  // namespace Quorlin::Game
