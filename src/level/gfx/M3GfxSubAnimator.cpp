/*
 * Runs animation commands on an animator found under a given node. A command passes
 * BeginM3GfxCommand, starts the animator and, in the Once mode, waits for the state to play
 * through; FinishPlay then disables the animator.
 */
#include "level/gfx/M3GfxSubAnimator.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

M3GfxSubAnimator::M3GfxSubAnimator(const Core::Ref<Stage::Node>& node)
    : _animCompleteAwaiter(this), _animDelayAwaiter(this) {
    if (node) _animator = node->GetComponentInChildren<Stage::Animator>(true);
    // One check covers both a null node and a node without an animator; the error names the first
    // "(none)".
    if (!_animator)
        throw std::invalid_argument(
            Core::Format("object ({0}) has no animator", node ? node->Name() : std::string("(none)")));
}

M3GfxSubAnimator::~M3GfxSubAnimator() {
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
}

void M3GfxSubAnimator::Dispose() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    if (auto animator = _animator) animator->SetEnabled(false);
    // The destructor repeats these two calls after an explicit Dispose, so both must bear a second
    // run.
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
    _animator.Reset();
}

void M3GfxSubAnimator::PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                          float normalizedStartTime, Done onDone, float crossfadeDuration,
                                          float delay) {
    PerformCommand({stateName, mode, speedCoef, normalizedStartTime, crossfadeDuration}, std::move(onDone), delay);
}

void M3GfxSubAnimator::PerformCommand(M3AnimCommand command, Done onDone, float delay) {
    if (!BeginM3GfxCommand(_animCompleteAwaiter, _animDelayAwaiter, command, onDone, delay)) return;
    auto animator = _animator;
    if (!animator) throw std::logic_error("a disposed animator driver takes no commands");
    M3AnimatorCommands::Start(*animator, command);
    // In the other modes no wait starts, and onDone is dropped here without being called.
    if (command.mode == PlayMode::Once) _animCompleteAwaiter.ActivateUntilPlayedThrough(std::move(onDone));
}

bool M3GfxSubAnimator::TestPlayedThrough() const {
    auto animator = _animator;
    // A missing animator counts as finished, so that a wait cannot hang on it.
    return !animator || M3AnimatorCommands::PlayedThrough(*animator);
}

void M3GfxSubAnimator::FinishPlay() {
    if (auto animator = _animator) animator->SetEnabled(false);
}

}  // namespace Quorlin::Game
