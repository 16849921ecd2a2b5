/*
 * Passes the text label on this component's own node to the shared fade, which handles it as a
 * graphic.
 */
#include "ui/widgets/animations/UITextAnimation.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UITextAnimation);

void UITextAnimation::Prepare(float duration) {
    PrepareFade(duration, Core::Ref<Stage::Graphic>(GetNode().GetComponent<Stage::Text>().Get()));
}

}  // namespace Quorlin::Game
