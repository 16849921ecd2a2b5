/*
 * Runs a 2D particle emitter on the CPU: each update ages the live particles, then walks the
 * elapsed time through the emission cycle and spawns what falls due. Playing only resets the
 * cycle's counters; the particles themselves come from Simulate or from a direct Emit, and both go
 * through Spawn, which enforces the particle cap. Every particle in the list has an age below its
 * life, and Draw relies on that when it turns age into a 0..1 position on the curves. World
 * particles are stored already transformed, while local ones are transformed by the node at draw
 * time.
 */
#include "stage/render/effects/ParticleSystem.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "stage/render/Camera.h"
#include "stage/render/SortingLayers.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

STAGE_REGISTER(ParticleSystem);

namespace ParticleSystemLocal {
// Shared by all systems whose seed is 0: each takes the next value, so their sequences differ and
// depend on the order in which they are seeded.
std::uint32_t nextSeed = 0x5EED1234u;
constexpr float Pi = 3.14159265358979f;
}  // namespace ParticleSystemLocal

void ParticleSettings::Bind(Core::Fields& fields) {
    FIELDS(fields, duration, loop, playOnAwake, rate, bursts, lifetime, speed, size, gravity, shape, radius, boxSize,
           direction, spread, space, maxParticles, sizeOverLife, colorOverLife, material, sortingLayer, sortingOrder,
           seed);
    fields.Vector("startColor", &startColor.x, 4, true);
    fields.Value("sprite", spriteName);
    // The name is resolved only when the field is present, so reading data without it keeps the
    // sprite already set.
    if (fields.Reading() && fields.Has("sprite")) sprite = SpriteRegistry::Instance().Find(spriteName);
}

void ParticleSystem::Bind(Core::Fields& fields) {
    Drawable::Bind(fields);
    _settings.Bind(fields);
}

void ParticleSystem::OnCreated() {
    // Runs once per system: Play and Emit also call this when they come first, and seeding again
    // would restart the random sequence.
    if (!_seeded) {
        _random.seed(_settings.seed ? _settings.seed : ParticleSystemLocal::nextSeed++);
        _seeded = true;
    }
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnAwake) PlaySelf();
}

template <class F>
void ParticleSystem::ForChildren(bool withChildren, F&& action) {
    if (!withChildren) return;
    // The list can contain this system as well, which the caller has already handled, so it is
    // skipped.
    for (auto& system : GetNode().GetComponentsInChildren<ParticleSystem>(true))
        if (system.Get() != this) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    ForChildren(withChildren, [](ParticleSystem& child) { child.PlaySelf(); });
}

// Rewinds the cycle but leaves live particles alone, so a system stopped without clearing starts
// again among its old particles.
void ParticleSystem::PlaySelf() {
    if (!_seeded) OnCreated();
    if (_playing) return;
    _playing = true;
    _cycleTime = 0;
    _emitDebt = 0;
    _nextBurst = 0;
    // Simulate walks the bursts with a single index that only moves forward, so they must be in
    // time order.
    std::sort(_settings.bursts.begin(), _settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    _playing = false;
    if (clear) _particles.clear();
    ForChildren(withChildren, [clear](ParticleSystem& child) {
        child._playing = false;
        if (clear) child._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    ForChildren(withChildren, [](ParticleSystem& child) { child._particles.clear(); });
}

float ParticleSystem::Random(glm::vec2 range) {
    std::uniform_real_distribution<float> distribution(0.0f, 1.0f);
    return range.x + (range.y - range.x) * distribution(_random);
}

void ParticleSystem::Emit(int count) {
    if (!_seeded) OnCreated();
    Spawn(count);
}

// Positions and headings are drawn in the node's own axes, then turned into world axes for world
// space. The ages run from age to ageEnd, each particle taking the middle of its share: two
// particles over 0.25 to 0 get 0.1875 and 0.0625.
void ParticleSystem::Spawn(int count, float age, float ageEnd) {
    const ParticleSettings& s = _settings;
    // Births beyond maxParticles are dropped, not postponed.
    count = std::min(count, s.maxParticles - static_cast<int>(_particles.size()));
    if (count <= 0) return;
    const glm::mat4& m = GetNode().LocalToWorld();
    const glm::vec2 axisX(m[0]), axisY(m[1]), origin(m[3]);
    const float baseAngle = std::atan2(s.direction.y, s.direction.x);
    for (int i = 0; i < count; ++i) {
        glm::vec2 position(0.0f), heading;
        if (s.shape == EmitterShape::Circle) {
            const float angle = Random({0.0f, 2.0f * ParticleSystemLocal::Pi});
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives
            // half the radius, and the inner half-radius disc holds a quarter of the area.
            const float distance = s.radius * std::sqrt(Random({0.0f, 1.0f}));
            heading = {std::cos(angle), std::sin(angle)};
            position = heading * distance;
        } else {
            if (s.shape == EmitterShape::Box)
                position = {Random({-0.5f, 0.5f}) * s.boxSize.x, Random({-0.5f, 0.5f}) * s.boxSize.y};
            // The spread is centred on the direction: 90 degrees gives at most 45 to either side,
            // and 360 covers the full circle.
            const float angle = baseAngle + glm::radians(Random({-0.5f, 0.5f}) * s.spread);
            heading = {std::cos(angle), std::sin(angle)};
        }
        Particle p;
        p.velocity = heading * Random(s.speed);
        p.position = position;
        if (s.space == SimulationSpace::World) {
            p.position = axisX * position.x + axisY * position.y + origin;
            // The node's rotation and scale turn the heading, but the drawn speed is restored
            // afterwards, so a scaled node does not throw particles faster. If the axes collapse
            // the heading to zero length, the velocity stays as drawn.
            glm::vec2 turned = axisX * p.velocity.x + axisY * p.velocity.y;
            const float length = glm::length(turned);
            p.velocity = length > 0 ? turned / length * glm::length(p.velocity) : p.velocity;
        }
        // The lower bound keeps the division of age by life in Draw away from zero.
        p.life = std::max(Random(s.lifetime), 1e-3f);
        p.size = Random(s.size);
        // Born part-way through this step: it lives the rest of it now.
        p.age = count > 1 ? age + (ageEnd - age) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count) : age;
        // With a long step a particle can be born and die within it, so it is never added.
        if (p.age >= p.life) continue;
        p.velocity += s.gravity * p.age;
        p.position += p.velocity * p.age;
        _particles.push_back(p);
    }
}

// Live particles move first and new ones are added after, because Spawn already advances a newborn
// by its age; the other order would move it twice.
void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    const ParticleSettings& s = _settings;
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += seconds;
        if (p.age >= p.life) {
            // The last particle fills the gap and the index stays put, so that one is still aged
            // in this pass. Removal is cheap but changes the drawing order.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += s.gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
    float left = seconds;
    while (_playing && left > 0) {
        // Steps stop at the end of the cycle. With duration 1, cycle time 0.75 and 0.5 seconds to
        // run, the first step takes 0.25, the cycle wraps, and a second step takes the other 0.25.
        const float step = std::min(left, std::max(s.duration, 1e-3f) - _cycleTime);
        const float end = _cycleTime + step;
        // What is born in this step has lived until the step's end.
        const float stepLeft = left - step;
        // The small tolerance lets a burst timed exactly at the step's end fire despite rounding;
        // the index then stops it firing twice in one cycle.
        while (_nextBurst < s.bursts.size() && s.bursts[_nextBurst].time < end + 1e-6f) {
            const float lived = std::max(0.0f, end - s.bursts[_nextBurst].time) + stepLeft;
            Spawn(s.bursts[_nextBurst++].count, lived, lived);
        }
        // Fractions of a particle carry over between steps: rate 10 over 0.25 seconds owes 2.5, so
        // two are born and 0.5 stays. Without this, low rates at short frames would emit nothing.
        _emitDebt += s.rate * step;
        const int whole = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(whole);
        Spawn(whole, stepLeft + step, stepLeft);
        _cycleTime = end;
        left -= step;
        if (_cycleTime >= s.duration - 1e-6f) {
            if (!s.loop) {
                _playing = false;
            } else {
                _cycleTime = 0;
                _nextBurst = 0;
            }
        }
    }
}

void ParticleSystem::OnUpdate() { Simulate(Time::Delta()); }

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const ParticleSettings& s = _settings;
    const glm::mat4& m = GetNode().LocalToWorld();
    // Depth is tested once with the node's z, since particles have only x and y, so the whole
    // system is skipped or drawn together.
    if (const Camera* camera = list.GetCamera(); camera && !camera->InDepthRange(m[3].z)) return;
    const glm::vec2 axisX(m[0]), axisY(m[1]), origin(m[3]);
    const Sprite* sprite = s.sprite.Get();
    const glm::vec4 uv = sprite ? sprite->Uv() : glm::vec4(0, 1, 1, 0);
    DrawState state;
    state.texture = sprite ? sprite->GetTexture().Get() : nullptr;
    state.material = s.material;
    Vertex* out =
        list.AddQuads(state, SortKey{SortingLayers::ValueOf(s.sortingLayer), s.sortingOrder}, _particles.size());
    for (const Particle& p : _particles) {
        const float t = p.age / p.life;
        // Without keys both curves evaluate to 1 and leave size and colour as they are. The node's
        // scale moves local particles but does not resize their quads.
        const float half = 0.5f * p.size * Evaluate(s.sizeOverLife, t);
        const glm::vec4 color = s.startColor * Evaluate(s.colorOverLife, t);
        const glm::vec2 centre =
            s.space == SimulationSpace::World ? p.position : axisX * p.position.x + axisY * p.position.y + origin;
        const glm::vec2 corners[4] = {centre + glm::vec2(-half, -half), centre + glm::vec2(half, -half),
                                      centre + glm::vec2(half, half), centre + glm::vec2(-half, half)};
        WriteQuad(out, corners, uv, PackColor(color));
        out += 4;
    }
}

}  // namespace Quorlin::Stage
