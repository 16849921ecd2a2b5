#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "stage/render/Drawable.h"
#include "stage/render/effects/Curves.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

/// Where particles are born.
enum class EmitterShape { Point, Circle, Box };
/// Whether live particles stay where they were born or move with the emitter's node.
enum class SimulationSpace { World, Local };

/// A burst of particles at a time of the emission cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    void Bind(Core::Fields& fields) { FIELDS(fields, time, count); }
};

/// How a particle system emits and draws; every field is a template field of the same name.
struct ParticleSettings {
    float duration = 1.0f;  ///< seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float rate = 10.0f;  ///< particles per second
    std::vector<ParticleBurst> bursts;
    glm::vec2 lifetime{1.0f, 1.0f};  ///< random between x and y seconds
    glm::vec2 speed{1.0f, 1.0f};     ///< units per second
    glm::vec2 size{1.0f, 1.0f};      ///< units
    glm::vec4 startColor{1.0f};
    glm::vec2 gravity{0.0f, 0.0f};  ///< units per second squared, in world axes
    EmitterShape shape = EmitterShape::Point;
    float radius = 1.0f;              ///< circle
    glm::vec2 boxSize{1.0f, 1.0f};    ///< box
    glm::vec2 direction{0.0f, 1.0f};  ///< point and box emit around it
    float spread = 360.0f;            ///< degrees around `direction`
    SimulationSpace space = SimulationSpace::World;
    int maxParticles = 1000;
    std::vector<FloatKey> sizeOverLife;
    std::vector<ColorKey> colorOverLife;
    std::string spriteName;
    Shared<Sprite> sprite;  ///< none: plain squares
    Material material = Material::Sprite;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    std::uint32_t seed = 0;  ///< 0: a fresh seed per system
    void Bind(Core::Fields& fields);
};

/// A 2D particle emitter: shapes, rate and bursts, lifetime, speed, size and colour over life,
/// gravity, once or looping, simulated in scaled game time, in world or local space.
class ParticleSystem : public Drawable {
    STAGE_COMPONENT(ParticleSystem)
public:
    /// Starts emitting from the beginning of the cycle (no change when already playing); with
    /// `withChildren`, so do the particle systems below this node.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false, bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Advances the simulation by `seconds` (the update hook calls it with the frame's scaled delta).
    void Simulate(float seconds);

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float life;
        float size;
    };
    /// Births `count` particles that have already lived `age` seconds (spread from `age` to `ageEnd`).
    void Spawn(int count, float age = 0, float ageEnd = 0);
    void PlaySelf();
    template <class F>
    void ForChildren(bool withChildren, F&& action);
    float Random(glm::vec2 range);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::mt19937 _random;
    bool _seeded = false;
    bool _playing = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
    std::size_t _nextBurst = 0;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::EmitterShape, Point, Circle, Box);
ENUM_NAMES(Quorlin::Stage::SimulationSpace, World, Local);
