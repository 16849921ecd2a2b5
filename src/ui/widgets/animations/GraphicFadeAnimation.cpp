/*
 * Fades the graphic handed to PrepareFade, which has to run before a show: it stores the duration
 * and sets the alpha to the 0 the fade-in starts from.
 */
#include "ui/widgets/animations/GraphicFadeAnimation.h"

#include <string>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/graphics/Graphic.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

void GraphicFadeAnimation::PrepareFade(float duration, Core::Ref<Stage::Graphic> graphic) {
    StoreDuration(duration);
    _graphic = std::move(graphic);
    if (_graphic) _graphic->SetAlpha(0);
}

void GraphicFadeAnimation::AnimateShow() {
    // The delay is clamped here because StoreDuration covers only the duration.
    D::DOFadeDbg(_graphic, std::string(TypeName()) + "::AnimateShow", 1, _duration).SetDelay(Clamped(_delay));
}

void GraphicFadeAnimation::AnimateHide() {
    D::DOFadeDbg(_graphic, std::string(TypeName()) + "::AnimateHide", 0, _duration);
}

}  // namespace Quorlin::Game
