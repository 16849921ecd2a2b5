#include "level/gfx/ByActivationM3GfxAnimation.h"

#include "stage/scene/Node.h"

namespace Quorlin::Game {

ByActivationM3GfxAnimation::ByActivationM3GfxAnimation(Core::Ref<Stage::Node> display, float duration)
    : M3GfxAnimation(std::move(display)), _duration(duration), _animCompleteAwaiter(this), _animDelayAwaiter(this) {}

ByActivationM3GfxAnimation::~ByActivationM3GfxAnimation() {
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
}

void ByActivationM3GfxAnimation::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                                    float normalizedStartTime, Done onDone, float crossfadeDuration,
                                                    float delay) {
    // State, speed, start time and cross-fade play no part: the object's content plays by itself.
    M3AnimCommand command{stateName, mode, speedCoef, normalizedStartTime, crossfadeDuration};
    if (!BeginM3GfxCommand(_animCompleteAwaiter, _animDelayAwaiter, command, onDone, delay)) return;
    SetShown(mode != PlayMode::Stay);
    if (onDone) _animCompleteAwaiter.ActivateFor(_duration, std::move(onDone));
}

void ByActivationM3GfxAnimation::ClearForPool() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    SetShown(false);
}

void ByActivationM3GfxAnimation::Dispose() {
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
    M3GfxObject::Dispose();
}

void ByActivationM3GfxAnimation::SetShown(bool shown) {
    if (auto display = _display) display->SetActive(shown);
}

}  // namespace Quorlin::Game
