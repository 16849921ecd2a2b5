/*
 * Supplies the random start and speed numbers and the play-once-then-release path of pooled
 * effects.
 */
#include "level/gfx/M3GfxAnimation.h"

#include "base/Random.h"

namespace Quorlin::Game {

float M3AnimRandom::StartPosition() { return Core::Random::Value(); }

float M3AnimRandom::SpeedCoef(float maxRatio) {
    const float low = 1.0f / maxRatio;
    // With `maxRatio` 2, low is 0.5, and a random 0.5 gives 0.5 + 1.5 * 0.5 = 1.25.
    return low + (maxRatio - low) * Core::Random::Value();
}

void M3GfxAnimation::PlayOnceAndRelease(const std::string& stateName, float speedCoef, float crossfadeDuration,
                                        float delay) {
    // The release is only the completion callback, so a new command issued before the end cancels
    // it and the effect stays out.
    PlayOnce(stateName, Done::Unowned(&M3GfxAnimation::ReleaseAnimation), speedCoef, crossfadeDuration, delay);
}

void M3GfxAnimation::PlayOnceAndRelease(float delay) { PlayOnceAndRelease({}, 1, 0, delay); }

void M3GfxAnimation::ReleaseAnimation(M3GfxAnimation& animation) { animation.Release(); }

void M3GfxAnimation::PerformCommand(const M3AnimCommand& command, Done onDone, float delay) {
    PerformAnimCommand(command.stateName, command.mode, command.speedCoef, command.normalizedStartTime,
                       std::move(onDone), command.crossfadeDuration, delay);
}

}  // namespace Quorlin::Game
