#pragma once

#include "base/Ref.h"
#include "level/gfx/M3AnimatorCommands.h"
#include "level/gfx/M3GfxAnimation.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// An effect that plays by running a state of its animator to the state's end. Its template must
/// carry an animator (its pool refuses one without).
class ByAnimatorM3GfxAnimation : public M3GfxAnimation {
public:
    static constexpr int DEFAULT_LAYER = M3AnimatorCommands::DEFAULT_LAYER;
    static constexpr const char* DEFAULT_STATE = M3AnimatorCommands::DEFAULT_STATE;

    explicit ByAnimatorM3GfxAnimation(Core::Ref<Stage::Node> display);
    ~ByAnimatorM3GfxAnimation() override;

    void ClearForPool() override;
    void Dispose() override;
    Core::Ref<Stage::Animator> GetAnimator() const { return _animator; }

protected:
    /// "effect ({0}) has no animator" once the animator is gone (or never was).
    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            Done onDone, float crossfadeDuration, float delay) override;

private:
    using AnimCompleteAwaiter = M3GfxCompleteAwaiter<ByAnimatorM3GfxAnimation, Done>;
    friend AnimCompleteAwaiter;
    bool TestPlayedThrough() const;
    void FinishPlay() { SetAnimatorEnabled(false); }
    void SetAnimatorEnabled(bool enabled);

    Core::Ref<Stage::Animator> _animator;
    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
