#pragma once

#include "level/gfx/M3GfxAnimation.h"

namespace Quorlin::Game {

/// The command path that every pooled animated effect shares: cancel what waits, hold a delayed
/// command, start the effect and wait for its end; back in the pool both waiters stop. The
/// effect itself (`Effect`) says how it starts (`StartPlay`), when its end is waited for
/// (`AwaitEnd`), how it stops (`FinishPlay`) and what it forgets when destroyed (`ForgetPlayer`).
template <class Effect>
class M3AwaitedAnimation : public M3GfxAnimation {
public:
    explicit M3AwaitedAnimation(Core::Ref<Stage::Node> display)
        : M3GfxAnimation(std::move(display)),
          _animCompleteAwaiter(static_cast<Effect*>(this)),
          _animDelayAwaiter(this) {}
    ~M3AwaitedAnimation() override {
        _animCompleteAwaiter.Detach();
        _animDelayAwaiter.Dispose();
    }

    void ClearForPool() override {
        _animCompleteAwaiter.Deactivate();
        _animDelayAwaiter.Deactivate();
        Self().FinishPlay();
    }
    void Dispose() override {
        _animCompleteAwaiter.Detach();
        _animDelayAwaiter.Dispose();
        Self().ForgetPlayer();
        M3GfxObject::Dispose();
    }

protected:
    using AnimCompleteAwaiter = M3GfxCompleteAwaiter<Effect, Done>;

    void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                            Done onDone, float crossfadeDuration, float delay) final {
        M3AnimCommand command{stateName, mode, speedCoef, normalizedStartTime, crossfadeDuration};
        if (!BeginM3GfxCommand(_animCompleteAwaiter, _animDelayAwaiter, command, onDone, delay)) return;
        Self().StartPlay(command);
        Self().AwaitEnd(_animCompleteAwaiter, mode, std::move(onDone));
    }

private:
    Effect& Self() { return static_cast<Effect&>(*this); }

    AnimCompleteAwaiter _animCompleteAwaiter;
    AnimDelayAwaiter _animDelayAwaiter;
};

}  // namespace Quorlin::Game
