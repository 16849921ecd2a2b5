#pragma once

#include "level/gfx/M3AwaitedAnimation.h"

namespace Quorlin::Game {

/// An effect that plays by switching its object on for a fixed time (its particles and clips
/// start by themselves when the object turns on). State, speed, start time and cross-fade play
/// no part; without a callback a played-once object stays on.
class ByActivationM3GfxAnimation : public M3AwaitedAnimation<ByActivationM3GfxAnimation> {
public:
    ByActivationM3GfxAnimation(Core::Ref<Stage::Node> display, float duration);

private:
    friend class M3AwaitedAnimation<ByActivationM3GfxAnimation>;

    void StartPlay(const M3AnimCommand& command) { SetShown(command.mode != PlayMode::Stay); }
    void AwaitEnd(AnimCompleteAwaiter& awaiter, PlayMode mode, Done onDone);
    bool HasPlayedThrough() const { return true; }
    void StopPlay() { SetShown(false); }
    void ForgetPlayer() {}
    void SetShown(bool shown);

    float _duration;
};

}  // namespace Quorlin::Game
