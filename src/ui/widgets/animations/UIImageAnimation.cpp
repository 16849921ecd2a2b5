/*
 * Hands the image found on this component's own node to the shared fade as a plain graphic, along
 * with the duration.
 */
#include "ui/widgets/animations/UIImageAnimation.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UIImageAnimation);

void UIImageAnimation::Prepare(float duration) {
    PrepareFade(duration, Core::Ref<Stage::Graphic>(GetNode().GetComponent<Stage::Image>().Get()));
}

}  // namespace Quorlin::Game
