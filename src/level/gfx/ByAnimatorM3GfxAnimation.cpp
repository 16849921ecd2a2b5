#include "level/gfx/ByAnimatorM3GfxAnimation.h"

#include <stdexcept>

#include "base/Format.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

ByAnimatorM3GfxAnimation::ByAnimatorM3GfxAnimation(Core::Ref<Stage::Node> display)
    : M3GfxAnimation(std::move(display)), _animCompleteAwaiter(this), _animDelayAwaiter(this) {
    if (auto node = _display) _animator = node->GetComponentInChildren<Stage::Animator>(true);
}

ByAnimatorM3GfxAnimation::~ByAnimatorM3GfxAnimation() {
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
}

void ByAnimatorM3GfxAnimation::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                                  float normalizedStartTime, Done onDone, float crossfadeDuration,
                                                  float delay) {
    M3AnimCommand command{stateName, mode, speedCoef, normalizedStartTime, crossfadeDuration};
    if (!BeginM3GfxCommand(_animCompleteAwaiter, _animDelayAwaiter, command, onDone, delay)) return;
    auto animator = _animator;
    // A command that would play nothing must not leave its object shown and its callback unheard.
    if (!animator) throw std::logic_error(Core::Format("effect ({0}) has no animator", ToString()));
    M3AnimatorCommands::Start(*animator, command);
    if (mode == PlayMode::Once) _animCompleteAwaiter.ActivateUntilPlayedThrough(std::move(onDone));
}

bool ByAnimatorM3GfxAnimation::TestPlayedThrough() const {
    auto animator = _animator;
    return !animator || M3AnimatorCommands::PlayedThrough(*animator);
}

void ByAnimatorM3GfxAnimation::ClearForPool() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    SetAnimatorEnabled(false);
}

void ByAnimatorM3GfxAnimation::Dispose() {
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
    _animator.Reset();
    M3GfxObject::Dispose();
}

void ByAnimatorM3GfxAnimation::SetAnimatorEnabled(bool enabled) {
    if (auto animator = _animator) animator->SetEnabled(enabled);
}

}  // namespace Quorlin::Game
