#include "level/gfx/M3GfxAnimation.h"

#include <stdexcept>

#include "base/Random.h"
#include "level/M3Juggler.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

void M3GfxAnimation::PlayLoop(const std::string& stateName, float speedCoef, bool fromRandomPosition,
                              float crossfadeDuration) {
    const float start = fromRandomPosition ? Core::Random::Value() : 0.0f;
    PerformAnimCommand(stateName, PlayMode::Loop, speedCoef, start, {}, crossfadeDuration, 0);
}

void M3GfxAnimation::PlayLoopFromPos(const std::string& stateName, float normalizedStartTime, float speedCoef,
                                     float crossfadeDuration) {
    PerformAnimCommand(stateName, PlayMode::Loop, speedCoef, normalizedStartTime, {}, crossfadeDuration, 0);
}

void M3GfxAnimation::PlayLoop() { PerformAnimCommand({}, PlayMode::Loop, 1, 0, {}, 0, 0); }

void M3GfxAnimation::PlayLoopWithRandomSpeed(const std::string& stateName, float maxSpeedRatio, bool fromRandomPosition,
                                             float crossfadeDuration) {
    PlayLoop(stateName, RandomizeSpeedCoef(maxSpeedRatio), fromRandomPosition, crossfadeDuration);
}

float M3GfxAnimation::RandomizeSpeedCoef(float maxRatio) {
    const float low = 1.0f / maxRatio;
    return low + (maxRatio - low) * Core::Random::Value();
}

void M3GfxAnimation::PlayOnce(const std::string& stateName, Done onDone, float speedCoef, float crossfadeDuration,
                              float delay) {
    PerformAnimCommand(stateName, PlayMode::Once, speedCoef, 0, std::move(onDone), crossfadeDuration, delay);
}

void M3GfxAnimation::PlayOnce(Done onDone, float delay) { PlayOnce({}, std::move(onDone), 1, 0, delay); }

void M3GfxAnimation::PlayOnceAndRelease(const std::string& stateName, float speedCoef, float crossfadeDuration,
                                        float delay) {
    PlayOnce(stateName, Done::Unowned(&M3GfxAnimation::ReleaseAnimation), speedCoef, crossfadeDuration, delay);
}

void M3GfxAnimation::PlayOnceAndRelease(float delay) { PlayOnceAndRelease({}, 1, 0, delay); }

void M3GfxAnimation::GotoAndStop(const std::string& stateName, float normalizedTime) {
    PerformAnimCommand(stateName, PlayMode::Stay, 1, normalizedTime, {}, 0, 0);
}

void M3GfxAnimation::ReleaseAnimation(M3GfxAnimation& animation) { animation.Release(); }

void M3GfxAnimation::JoinJuggler(IM3Updatable* target) {
    auto juggler = M3Juggler::Instance();
    if (!juggler) throw std::logic_error("level effects need the level juggler");
    juggler->Add(target);
}

void M3GfxAnimation::LeaveJuggler(IM3Updatable* target) {
    // The juggler may already be gone when a level screen is torn down.
    if (auto juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) juggler->Remove(target);
}

void M3GfxAnimation::AnimDelayAwaiter::Activate(const std::string& stateName, PlayMode mode, float speedCoef,
                                                float normalizedStartTime, Done onDone, float crossfadeDuration,
                                                float delay) {
    _stateName = stateName;
    _mode = mode;
    _speedCoef = speedCoef;
    _normalizedStartTime = normalizedStartTime;
    _onDone = std::move(onDone);
    _crossfadeDuration = crossfadeDuration;
    _leftTime = delay;
    if (!_isActive) {
        JoinJuggler(this);
        _isActive = true;
    }
}

void M3GfxAnimation::AnimDelayAwaiter::Deactivate() {
    if (!_isActive) return;
    _onDone = {};
    _isActive = false;
    LeaveJuggler(this);
}

void M3GfxAnimation::AnimDelayAwaiter::Dispose() {
    Deactivate();
    _owner = nullptr;
}

void M3GfxAnimation::AnimDelayAwaiter::UpdateM3() {
    if (!_isActive) return;
    _leftTime -= Stage::Time::Delta();
    if (_leftTime > 0) return;
    _isActive = false;
    LeaveJuggler(this);
    auto onDone = std::move(_onDone);
    _onDone = {};
    if (_owner)
        _owner->PerformAnimCommand(_stateName, _mode, _speedCoef, _normalizedStartTime, std::move(onDone),
                                   _crossfadeDuration, 0);
}

}  // namespace Quorlin::Game
