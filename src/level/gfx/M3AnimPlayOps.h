#pragma once

#include <string>
#include <utility>

namespace Quorlin::Game {

/// How an animated effect plays its state.
enum class M3AnimPlayMode { Loop = 0, Once = 1, Stay = 2 };

/// One play command of an animated effect, held while its delay runs.
struct M3AnimCommand {
    std::string stateName;
    M3AnimPlayMode mode = M3AnimPlayMode::Once;
    float speedCoef = 1;
    float normalizedStartTime = 0;
    float crossfadeDuration = 0;
};

/// Cosmetic numbers of the play operations, from the process's general random source (never
/// the level's seeded one).
struct M3AnimRandom {
    /// Uniform in [0, 1].
    static float StartPosition();
    /// Uniform in [1 / maxRatio, maxRatio].
    static float SpeedCoef(float maxRatio);
};

/// The play operations of an animated effect, written once for the pooled effects and the
/// animator driver of child objects. Each ends in the owner's
/// `PerformAnimCommand(stateName, mode, speedCoef, normalizedStartTime, onDone, crossfadeDuration, delay)`.
template <class Owner, class Done>
class M3AnimPlayOps {
public:
    using PlayMode = M3AnimPlayMode;

    void PlayLoop(const std::string& stateName, float speedCoef = 1, bool fromRandomPosition = false,
                  float crossfadeDuration = 0) {
        const float start = fromRandomPosition ? M3AnimRandom::StartPosition() : 0.0f;
        Perform(stateName, PlayMode::Loop, speedCoef, start, {}, crossfadeDuration, 0);
    }
    void PlayLoopFromPos(const std::string& stateName, float normalizedStartTime, float speedCoef = 1,
                         float crossfadeDuration = 0) {
        Perform(stateName, PlayMode::Loop, speedCoef, normalizedStartTime, {}, crossfadeDuration, 0);
    }
    void PlayLoop() { Perform({}, PlayMode::Loop, 1, 0, {}, 0, 0); }
    void PlayLoopWithRandomSpeed(const std::string& stateName, float maxSpeedRatio, bool fromRandomPosition = false,
                                 float crossfadeDuration = 0) {
        PlayLoop(stateName, RandomizeSpeedCoef(maxSpeedRatio), fromRandomPosition, crossfadeDuration);
    }
    static float RandomizeSpeedCoef(float maxRatio) { return M3AnimRandom::SpeedCoef(maxRatio); }
    void PlayOnce(const std::string& stateName, Done onDone, float speedCoef = 1, float crossfadeDuration = 0,
                  float delay = 0) {
        Perform(stateName, PlayMode::Once, speedCoef, 0, std::move(onDone), crossfadeDuration, delay);
    }
    void PlayOnce(Done onDone, float delay = 0) { PlayOnce({}, std::move(onDone), 1, 0, delay); }
    void GotoAndStop(const std::string& stateName, float normalizedTime) {
        Perform(stateName, PlayMode::Stay, 1, normalizedTime, {}, 0, 0);
    }

protected:
    ~M3AnimPlayOps() = default;

private:
    void Perform(const std::string& stateName, PlayMode mode, float speedCoef, float normalizedStartTime, Done onDone,
                 float crossfadeDuration, float delay) {
        static_cast<Owner&>(*this).PerformAnimCommand(stateName, mode, speedCoef, normalizedStartTime,
                                                      std::move(onDone), crossfadeDuration, delay);
    }
};

}  // namespace Quorlin::Game
