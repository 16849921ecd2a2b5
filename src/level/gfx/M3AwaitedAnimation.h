#pragma once

#include "level/gfx/M3GfxAnimation.h"

namespace Quorlin::Game {

/// The command path that every pooled animated effect shares: cancel what waits, hold a delayed
/// command, start the effect and wait for its end; back in the pool both waiters stop. The
/// effect itself (`Effect`) says how it starts (`StartPlay`), when its end is waited for
/// (`AwaitEnd`), whether it has played through (`HasPlayedThrough`), how it stops (`StopPlay`) and
/// what it forgets when destroyed (`ForgetPlayer`).
template <class Effect>
class M3AwaitedAnimation : public M3GfxAnimation {
public:
    explicit M3AwaitedAnimation(Core::Ref<Stage::Node> display)
        : M3GfxAnimation(std::move(display)), _animCompleteAwaiter(this), _animDelayAwaiter(this) {}
    ~M3AwaitedAnimation() override {
        _animCompleteAwaiter.Detach();
        _animDelayAwaiter.Dispose();
    }

    void ClearForPool() override {
        _animCompleteAwaiter.Deactivate();
        _animDelayAwaiter.Deactivate();
        Self().StopPlay();
    }
    void Dispose() override {
        _animCompleteAwaiter.Detach();
        _animDelayAwaiter.Dispose();
        Self().ForgetPlayer();
        M3GfxObject::Dispose();
    }

protected:
    using AnimCompleteAwaiter = M3GfxCompleteAwaiter<M3AwaitedAnimation, Done>;

    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            Done onDone, float crossfadeDuration, float delay) final {
        M3AnimCommand command{stateName, mode, speedCoef, normalizedStartTime, crossfadeDuration};
        if (!BeginM3GfxCommand(_animCompleteAwaiter, _animDelayAwaiter, command, onDone, delay)) return;
        Self().StartPlay(command);
        Self().AwaitEnd(_animCompleteAwaiter, mode, std::move(onDone));
    }

private:
    friend AnimCompleteAwaiter;
    // Reached only once the effect is fully made: the waiter holds this base, not the effect.
    Effect& Self() { return static_cast<Effect&>(*this); }
    bool TestPlayedThrough() { return Self().HasPlayedThrough(); }
    void FinishPlay() { Self().StopPlay(); }

    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
