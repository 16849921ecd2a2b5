#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"
#include "level/gfx/M3GfxAnimation.h"
#include "level/gfx/M3GfxObject.h"
#include "level/gfx/M3GfxParticleSystem.h"
#include "level/gfx/M3Pool.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Called with every new clone of a pool's template.
using M3CloneInit = std::function<void(Core::Ref<Stage::Node>)>;

/// Pictures made from a template of the level bundle.
class M3GfxImagePool : public M3GoPool<M3GfxImage> {
public:
    explicit M3GfxImagePool(Core::Ref<Stage::Node> prefab, M3CloneInit cloneInitAction = {});

protected:
    Core::Shared<M3GfxImage> CreateNewInstance(Core::Ref<Stage::Node> parent) override;

private:
    Core::Ref<Stage::Node> _prefab;
    M3CloneInit _cloneInitAction;
};

/// Effects made from a template of the level bundle.
class M3GfxAnimationPool : public M3GoPool<M3GfxAnimation> {
public:
    explicit M3GfxAnimationPool(Core::Ref<Stage::Node> prefab, M3CloneInit cloneInitAction = {});

protected:
    Core::Shared<M3GfxAnimation> CreateNewInstance(Core::Ref<Stage::Node> parent) override;
    virtual Core::Shared<M3GfxAnimation> CreateM3GfxAnimationInstance(Core::Ref<Stage::Node> clone) = 0;

private:
    Core::Ref<Stage::Node> _prefab;
    M3CloneInit _cloneInitAction;
};

/// Effects that play by switching their object on for a fixed time.
class ByActivationM3GfxAnimationPool : public M3GfxAnimationPool {
public:
    ByActivationM3GfxAnimationPool(Core::Ref<Stage::Node> prefab, float duration, M3CloneInit cloneInitAction = {});

protected:
    Core::Shared<M3GfxAnimation> CreateM3GfxAnimationInstance(Core::Ref<Stage::Node> clone) override;

private:
    float _duration;
};

/// Effects that play by running their animator's state to its end; a template without an
/// animator is refused ("effect template ({0}) has no animator").
class ByAnimatorM3GfxAnimationPool : public M3GfxAnimationPool {
public:
    using M3GfxAnimationPool::M3GfxAnimationPool;

protected:
    Core::Shared<M3GfxAnimation> CreateM3GfxAnimationInstance(Core::Ref<Stage::Node> clone) override;
};

/// Particle effects; a stopped one fades out over `_finalizationDuration` before it goes back. A
/// template without a particle system is refused ("effect template ({0}) has no particle system").
class M3GfxParticleSystemPool : public M3GoPool<M3GfxParticleSystem> {
public:
    M3GfxParticleSystemPool(Core::Ref<Stage::Node> prefab, float finalizationDuration,
                            M3CloneInit cloneInitAction = {});

protected:
    Core::Shared<M3GfxParticleSystem> CreateNewInstance(Core::Ref<Stage::Node> parent) override;

private:
    Core::Ref<Stage::Node> _prefab;
    float _finalizationDuration;
    M3CloneInit _cloneInitAction;
};

}  // namespace Quorlin::Game
