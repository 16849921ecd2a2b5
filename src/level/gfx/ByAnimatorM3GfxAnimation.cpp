#include "level/gfx/ByAnimatorM3GfxAnimation.h"

#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

ByAnimatorM3GfxAnimation::ByAnimatorM3GfxAnimation(Core::Ref<Stage::Node> display)
    : M3GfxAnimation(std::move(display)), _animCompleteAwaiter(this), _animDelayAwaiter(this) {
    if (auto node = _display) _animator = node->GetComponentInChildren<Stage::Animator>(true);
}

ByAnimatorM3GfxAnimation::~ByAnimatorM3GfxAnimation() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Dispose();
}

void ByAnimatorM3GfxAnimation::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                                  float normalizedStartTime, Done onDone, float crossfadeDuration,
                                                  float delay) {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    if (delay > 0) {
        _animDelayAwaiter.Activate(stateName, mode, speedCoef, normalizedStartTime, std::move(onDone),
                                   crossfadeDuration, delay);
        return;
    }
    auto animator = _animator;
    if (!animator) return;
    SetAnimatorEnabled(mode != PlayMode::Stay);
    // Our animator has no blending between states: a cross-fade starts the state at once.
    (void)crossfadeDuration;
    animator->Play(stateName.empty() ? DEFAULT_STATE : stateName, DEFAULT_LAYER, normalizedStartTime);
    animator->SetSpeed(speedCoef);
    if (mode == PlayMode::Once || mode == PlayMode::Stay) animator->Advance(0);
    if (mode == PlayMode::Once) _animCompleteAwaiter.Activate(std::move(onDone));
}

void ByAnimatorM3GfxAnimation::ClearForPool() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    SetAnimatorEnabled(false);
}

void ByAnimatorM3GfxAnimation::Dispose() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Dispose();
    _animator.Reset();
    M3GfxObject::Dispose();
}

void ByAnimatorM3GfxAnimation::SetAnimatorEnabled(bool enabled) {
    if (auto animator = _animator) animator->SetEnabled(enabled);
}

void ByAnimatorM3GfxAnimation::AnimCompleteAwaiter::Activate(Done onDone) {
    _onDone = std::move(onDone);
    if (!_isActive) {
        JoinJuggler(this);
        _isActive = true;
    }
}

void ByAnimatorM3GfxAnimation::AnimCompleteAwaiter::Deactivate() {
    if (!_isActive) return;
    _onDone = {};
    _isActive = false;
    LeaveJuggler(this);
}

void ByAnimatorM3GfxAnimation::AnimCompleteAwaiter::UpdateM3() {
    if (!_isActive) return;
    auto animator = _owner->_animator;
    if (animator && animator->NormalizedTime(DEFAULT_LAYER) < 1.0f) return;
    _owner->SetAnimatorEnabled(false);
    _isActive = false;
    LeaveJuggler(this);
    auto onDone = std::move(_onDone);
    _onDone = {};
    if (onDone) onDone(*_owner);
}

}  // namespace Quorlin::Game
