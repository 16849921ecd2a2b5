#pragma once

#include <string>

#include "base/Callback.h"
#include "level/gfx/M3GfxObject.h"

namespace Quorlin::Game {

/// A pooled effect that plays once, in a loop, or stays on a frame. Delays and completions are
/// counted by small waiters that the level juggler updates. Cosmetic random numbers come from
/// the engine's general generator.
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
    virtual void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                    float normalizedStartTime, Done onDone, float crossfadeDuration, float delay) = 0;
};

}  // namespace Quorlin::Game
