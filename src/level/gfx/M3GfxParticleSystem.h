#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "level/gfx/M3GfxAwaiters.h"
#include "level/gfx/M3GfxObject.h"

namespace Quorlin::Stage {
class ParticleSystem;
}

namespace Quorlin::Game {

/// A pooled particle effect: plays, stops emitting (its live particles fade out over the
/// finalisation time) or resets, each after an optional delay counted in the level juggler. Its
/// template must carry a particle system (its pool refuses one without).
class M3GfxParticleSystem : public M3GfxObject {
public:
    enum class Command { Play = 0, Stop = 1, Reset = 2 };
    using Done = Core::Callback<void(M3GfxParticleSystem&)>;

    M3GfxParticleSystem(Core::Ref<Stage::Node> display, float finalizationDuration);
    ~M3GfxParticleSystem() override;

    void Play(float delay = 0);
    /// Stops emitting; with a callback, calls back (object switched off) after the finalisation time.
    void Stop(Done onDone = {}, float delay = 0);
    /// Stops emitting, then goes back to its pool after the finalisation time.
    void StopAndRelease(float delay = 0);
    /// Stops at once and clears every particle.
    void Reset(float delay = 0);
    static void ReleaseParticleSystem(M3GfxParticleSystem& particleSystem);

    void ClearForPool() override;
    void Dispose() override;
    Core::Ref<Stage::ParticleSystem> GetParticleSystem() const { return _ps; }

private:
    using AnimCompleteAwaiter = M3GfxCompleteAwaiter<M3GfxParticleSystem, Done>;
    using AnimDelayAwaiter = M3GfxDelayAwaiter<M3GfxParticleSystem, Command, Done>;
    friend AnimCompleteAwaiter;
    friend AnimDelayAwaiter;

    void PerformCommand(Command command, Done onDone, float delay);
    bool TestPlayedThrough() const { return true; }
    void FinishPlay() { SetShown(false); }
    void SetShown(bool shown);

    float _finalizationDuration;
    Core::Ref<Stage::ParticleSystem> _ps;
    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
