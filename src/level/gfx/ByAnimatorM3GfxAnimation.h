#pragma once

#include "base/Ref.h"
#include "level/gfx/M3GfxAnimation.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// An effect that plays by running a state of its animator to the state's end.
class ByAnimatorM3GfxAnimation : public M3GfxAnimation {
public:
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr const char* DEFAULT_STATE = "default";

    explicit ByAnimatorM3GfxAnimation(Core::Ref<Stage::Node> display);
    ~ByAnimatorM3GfxAnimation() override;

    void ClearForPool() override;
    void Dispose() override;
    Core::Ref<Stage::Animator> GetAnimator() const { return _animator; }

protected:
    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            Done onDone, float crossfadeDuration, float delay) override;

private:
    /// Stops the animator once its state has played to the end, then calls back.
    class AnimCompleteAwaiter : public IM3Updatable {
    public:
        explicit AnimCompleteAwaiter(ByAnimatorM3GfxAnimation* owner) : _owner(owner) {}
        ~AnimCompleteAwaiter() override { Deactivate(); }
        void Activate(Done onDone);
        void Deactivate();
        bool IsActive() const { return _isActive; }
        void UpdateM3() override;

    private:
        ByAnimatorM3GfxAnimation* _owner;
        Done _onDone;
        bool _isActive = false;
    };

    void SetAnimatorEnabled(bool enabled);

    Core::Ref<Stage::Animator> _animator;
    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
