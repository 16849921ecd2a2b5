#include "ui/widgets/animations/UITextAnimation.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UITextAnimation);

using D = Core::DebugTweenShortcutExtensions;

void UITextAnimation::Prepare(float duration) {
    StoreDuration(duration);
    _text = GetNode().GetComponent<Stage::Text>();
    if (_text) _text->SetAlpha(0);
}

void UITextAnimation::AnimateShow() {
    D::DOFadeDbg(Core::Ref<Stage::Graphic>(_text.Get()), "UITextAnimation::AnimateShow", 1, _duration)
        .SetDelay(Clamped(_delay));
}

void UITextAnimation::AnimateHide() {
    D::DOFadeDbg(Core::Ref<Stage::Graphic>(_text.Get()), "UITextAnimation::AnimateHide", 0, _duration);
}

}  // namespace Quorlin::Game
