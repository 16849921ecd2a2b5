#include "ui/widgets/animations/UIImageAnimation.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UIImageAnimation);

using D = Core::DebugTweenShortcutExtensions;

void UIImageAnimation::Prepare(float duration) {
    StoreDuration(duration);
    _image = GetNode().GetComponent<Stage::Image>();
    if (_image) _image->SetAlpha(0);
}

void UIImageAnimation::AnimateShow() {
    D::DOFadeDbg(Core::Ref<Stage::Graphic>(_image.Get()), "UIImageAnimation::AnimateShow", 1, _duration)
        .SetDelay(Clamped(_delay));
}

void UIImageAnimation::AnimateHide() {
    D::DOFadeDbg(Core::Ref<Stage::Graphic>(_image.Get()), "UIImageAnimation::AnimateHide", 0, _duration);
}

}  // namespace Quorlin::Game
