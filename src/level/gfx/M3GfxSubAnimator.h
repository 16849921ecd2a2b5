#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "level/gfx/M3AnimPlayOps.h"
#include "level/gfx/M3AnimatorCommands.h"
#include "level/gfx/M3GfxAwaiters.h"

namespace Quorlin::Stage {
class Animator;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class M3GfxSubAnimator;
using M3GfxSubAnimatorDone = Core::Callback<void(M3GfxSubAnimator&)>;

/// Drives the animator of a child object of a pooled one with the animated effects' commands;
/// not pooled itself. "object ({0}) has no animator" when the object carries none.
class M3GfxSubAnimator : public M3AnimPlayOps<M3GfxSubAnimator, M3GfxSubAnimatorDone> {
public:
    using Done = M3GfxSubAnimatorDone;
    static constexpr int DEFAULT_LAYER = M3AnimatorCommands::DEFAULT_LAYER;

    explicit M3GfxSubAnimator(const Core::Ref<Stage::Node>& node);
    ~M3GfxSubAnimator();
    M3GfxSubAnimator(const M3GfxSubAnimator&) = delete;
    M3GfxSubAnimator& operator=(const M3GfxSubAnimator&) = delete;

    /// Cancels what waits, disables the animator and forgets it; later commands throw.
    void Dispose();
    Core::Ref<Stage::Animator> GetAnimator() const { return _animator; }

private:
    using AnimCompleteAwaiter = M3GfxCompleteAwaiter<M3GfxSubAnimator, Done>;
    using AnimDelayAwaiter = M3GfxDelayAwaiter<M3GfxSubAnimator, M3AnimCommand, Done>;
    friend class M3AnimPlayOps<M3GfxSubAnimator, Done>;
    friend AnimCompleteAwaiter;
    friend AnimDelayAwaiter;

    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            Done onDone, float crossfadeDuration, float delay);
    void PerformCommand(M3AnimCommand command, Done onDone, float delay);
    bool TestPlayedThrough() const;
    void FinishPlay();

    Core::Ref<Stage::Animator> _animator;
    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
