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
    using AnimCompleteAwaiter = M3GfxCompleteAwaiter<ByActivationM3GfxAnimation, Done>;
    friend AnimCompleteAwaiter;
    bool TestPlayedThrough() const { return true; }
    void FinishPlay() { SetShown(false); }
    void SetShown(bool shown);

    float _duration;
    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
