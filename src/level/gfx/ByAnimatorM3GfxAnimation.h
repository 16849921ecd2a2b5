#pragma once

#include "base/Ref.h"
#include "level/gfx/M3AnimatorCommands.h"
#include "level/gfx/M3AwaitedAnimation.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// An effect that plays by running a state of its animator to the state's end. Its template must
/// carry an animator (its pool refuses one without); a command after disposal throws
/// "effect ({0}) has no animator".
class ByAnimatorM3GfxAnimation : public M3AwaitedAnimation<ByAnimatorM3GfxAnimation> {
public:
    static constexpr int DEFAULT_LAYER = M3AnimatorCommands::DEFAULT_LAYER;
    static constexpr const char* DEFAULT_STATE = M3AnimatorCommands::DEFAULT_STATE;

    explicit ByAnimatorM3GfxAnimation(Core::Ref<Stage::Node> display);

    Core::Ref<Stage::Animator> GetAnimator() const { return _animator; }

private:
    friend class M3AwaitedAnimation<ByAnimatorM3GfxAnimation>;

    void StartPlay(const M3AnimCommand& command);
    void AwaitEnd(AnimCompleteAwaiter& awaiter, PlayMode mode, Done onDone);
    bool HasPlayedThrough() const;
    void StopPlay();
    void ForgetPlayer() { _animator.Reset(); }

    Core::Ref<Stage::Animator> _animator;
};

}  // namespace Quorlin::Game
