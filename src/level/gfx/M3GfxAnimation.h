#pragma once

#include <string>

#include "base/Callback.h"
#include "level/IM3Updatable.h"
#include "level/gfx/M3GfxObject.h"

namespace Quorlin::Game {

/// A pooled effect that plays once, in a loop, or stays on a frame. Delays and completions are
/// counted by small waiters that the level juggler updates only while they wait. Cosmetic random
/// numbers come from the process's general random source.
class M3GfxAnimation : public M3GfxObject {
public:
    enum class PlayMode { Loop = 0, Once = 1, Stay = 2 };
    using Done = Core::Callback<void(M3GfxAnimation&)>;

    using M3GfxObject::M3GfxObject;

    void PlayLoop(const std::string& stateName, float speedCoef = 1, bool fromRandomPosition = false,
                  float crossfadeDuration = 0);
    void PlayLoopFromPos(const std::string& stateName, float normalizedStartTime, float speedCoef = 1,
                         float crossfadeDuration = 0);
    void PlayLoop();
    void PlayLoopWithRandomSpeed(const std::string& stateName, float maxSpeedRatio, bool fromRandomPosition = false,
                                 float crossfadeDuration = 0);
    /// Uniform in [1 / maxRatio, maxRatio].
    static float RandomizeSpeedCoef(float maxRatio);
    void PlayOnce(const std::string& stateName, Done onDone, float speedCoef = 1, float crossfadeDuration = 0,
                  float delay = 0);
    void PlayOnce(Done onDone, float delay = 0);
    void PlayOnceAndRelease(const std::string& stateName, float speedCoef = 1, float crossfadeDuration = 0,
                            float delay = 0);
    void PlayOnceAndRelease(float delay = 0);
    void GotoAndStop(const std::string& stateName, float normalizedTime);
    static void ReleaseAnimation(M3GfxAnimation& animation);

protected:
    /// Holds a command until its delay has passed, then issues it with no delay.
    class AnimDelayAwaiter : public IM3Updatable {
    public:
        explicit AnimDelayAwaiter(M3GfxAnimation* owner) : _owner(owner) {}
        ~AnimDelayAwaiter() override { Deactivate(); }
        void Activate(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime,
                      Done onDone, float crossfadeDuration, float delay);
        void Deactivate();
        void Dispose();
        bool IsActive() const { return _isActive; }
        void UpdateM3() override;

    private:
        M3GfxAnimation* _owner;
        float _leftTime = 0;
        std::string _stateName;
        PlayMode _mode = PlayMode::Once;
        Done _onDone;
        float _speedCoef = 1;
        float _normalizedStartTime = 0;
        float _crossfadeDuration = 0;
        bool _isActive = false;
    };

    virtual void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                    float normalizedStartTime, Done onDone, float crossfadeDuration, float delay) = 0;
    /// The level juggler, or a clear error when no level runs.
    static void JoinJuggler(IM3Updatable* target);
    static void LeaveJuggler(IM3Updatable* target);
};

}  // namespace Quorlin::Game
