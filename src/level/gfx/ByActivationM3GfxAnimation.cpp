/*
 * Plays an effect by showing its object, and reports the end after a fixed duration when a
 * callback is given.
 */
#include "level/gfx/ByActivationM3GfxAnimation.h"

#include "stage/scene/Node.h"

namespace Quorlin::Game {

ByActivationM3GfxAnimation::ByActivationM3GfxAnimation(Core::Ref<Stage::Node> display, float duration)
    : M3AwaitedAnimation(std::move(display)), _duration(duration) {}

// Without a callback no timer is started.
void ByActivationM3GfxAnimation::AwaitEnd(AnimCompleteAwaiter& awaiter, PlayMode, Done onDone) {
    if (onDone) awaiter.ActivateFor(_duration, std::move(onDone));
}

void ByActivationM3GfxAnimation::SetShown(bool shown) {
    // An empty display is skipped.
    if (auto display = _display) display->SetActive(shown);
}

}  // namespace Quorlin::Game
