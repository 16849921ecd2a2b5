#include "level/gfx/ByActivationM3GfxAnimation.h"

#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

ByActivationM3GfxAnimation::ByActivationM3GfxAnimation(Core::Ref<Stage::Node> display, float duration)
    : M3GfxAnimation(std::move(display)), _animCompleteAwaiter(this, duration), _animDelayAwaiter(this) {}

ByActivationM3GfxAnimation::~ByActivationM3GfxAnimation() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Dispose();
}

void ByActivationM3GfxAnimation::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                                    float normalizedStartTime, Done onDone, float crossfadeDuration,
                                                    float delay) {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    if (delay > 0) {
        _animDelayAwaiter.Activate(stateName, mode, speedCoef, normalizedStartTime, std::move(onDone),
                                   crossfadeDuration, delay);
        return;
    }
    SetShown(mode != PlayMode::Stay);
    if (onDone) _animCompleteAwaiter.Activate(std::move(onDone));
}

void ByActivationM3GfxAnimation::ClearForPool() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    SetShown(false);
}

void ByActivationM3GfxAnimation::Dispose() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Dispose();
    M3GfxObject::Dispose();
}

void ByActivationM3GfxAnimation::SetShown(bool shown) {
    if (auto display = _display) display->SetActive(shown);
}

void ByActivationM3GfxAnimation::AnimCompleteAwaiter::Activate(Done onDone) {
    _onDone = std::move(onDone);
    _leftTime = _duration;
    if (!_isActive) {
        JoinJuggler(this);
        _isActive = true;
    }
}

void ByActivationM3GfxAnimation::AnimCompleteAwaiter::Deactivate() {
    if (!_isActive) return;
    _onDone = {};
    _isActive = false;
    LeaveJuggler(this);
}

void ByActivationM3GfxAnimation::AnimCompleteAwaiter::UpdateM3() {
    if (!_isActive) return;
    _leftTime -= Stage::Time::Delta();
    if (_leftTime > 0) return;
    _owner->SetShown(false);
    _isActive = false;
    LeaveJuggler(this);
    auto onDone = std::move(_onDone);
    _onDone = {};
    onDone(*_owner);
}

}  // namespace Quorlin::Game
