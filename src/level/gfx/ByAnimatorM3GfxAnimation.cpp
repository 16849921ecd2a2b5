/*
 * Plays an effect through an animator found from the display node: a command starts it, a play in
 * Once mode waits until it has played through, and stopping disables the animator.
 */
#include "level/gfx/ByAnimatorM3GfxAnimation.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

ByAnimatorM3GfxAnimation::ByAnimatorM3GfxAnimation(Core::Ref<Stage::Node> display)
    : M3AwaitedAnimation(std::move(display)) {
    if (auto node = _display) _animator = node->GetComponentInChildren<Stage::Animator>(true);
}

void ByAnimatorM3GfxAnimation::StartPlay(const M3AnimCommand& command) {
    auto animator = _animator;
    // A command that would play nothing must not leave its object shown and its callback unheard.
    if (!animator) throw std::logic_error(Core::Format("effect ({0}) has no animator", ToString()));
    M3AnimatorCommands::Start(*animator, command);
}

void ByAnimatorM3GfxAnimation::AwaitEnd(AnimCompleteAwaiter& awaiter, PlayMode mode, Done onDone) {
    // In other modes the callback is not taken up and no wait begins.
    if (mode == PlayMode::Once) awaiter.ActivateUntilPlayedThrough(std::move(onDone));
}

bool ByAnimatorM3GfxAnimation::HasPlayedThrough() const {
    auto animator = _animator;
    // A missing animator counts as played through, so a wait on it can end.
    return !animator || M3AnimatorCommands::PlayedThrough(*animator);
}

void ByAnimatorM3GfxAnimation::StopPlay() {
    if (auto animator = _animator) animator->SetEnabled(false);
}

}  // namespace Quorlin::Game
