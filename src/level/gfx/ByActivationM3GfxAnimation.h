#pragma once

#include "level/gfx/M3GfxAnimation.h"

namespace Quorlin::Game {

/// An effect that plays by switching its object on for a fixed time (its particles and clips
/// start by themselves when the object turns on).
class ByActivationM3GfxAnimation : public M3GfxAnimation {
public:
    ByActivationM3GfxAnimation(Core::Ref<Stage::Node> display, float duration);
    ~ByActivationM3GfxAnimation() override;

    void ClearForPool() override;
    void Dispose() override;

protected:
    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            Done onDone, float crossfadeDuration, float delay) override;

private:
    /// Switches the object off once the effect's time has passed, then calls back.
    class AnimCompleteAwaiter : public IM3Updatable {
    public:
        explicit AnimCompleteAwaiter(ByActivationM3GfxAnimation* owner, float duration)
            : _owner(owner), _duration(duration) {}
        ~AnimCompleteAwaiter() override { Deactivate(); }
        void Activate(Done onDone);
        void Deactivate();
        bool IsActive() const { return _isActive; }
        void UpdateM3() override;

    private:
        ByActivationM3GfxAnimation* _owner;
        float _duration;
        float _leftTime = 0;
        Done _onDone;
        bool _isActive = false;
    };

    void SetShown(bool shown);

    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
