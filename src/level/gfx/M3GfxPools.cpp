/*
 * Makes the objects that the pools hand out: a new one is a clone of the pool's template, switched
 * on, passed to the optional hook and wrapped in a picture or effect object. The pool base asks
 * for one only when no waiting object is left or when Populate fills the pool, so reused objects
 * skip this work. Effects driven by an animator or a particle system are checked for it before
 * they are wrapped.
 */
#include "level/gfx/M3GfxPools.h"

#include <stdexcept>
#include "level/gfx/ByActivationM3GfxAnimation.h"
#include "level/gfx/ByAnimatorM3GfxAnimation.h"

#include "base/text/Format.h"
#include "stage/animation/Animator.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

Core::Ref<Stage::Node> Instantiate(const Core::Ref<Stage::Node>& prefab, const Core::Ref<Stage::Node>& parent,
                                   const M3CloneInit& cloneInitAction) {
    auto clone = prefab->Clone(parent);
    // Templates may be kept switched off; an object handed out is shown.
    clone->SetActive(true);
    // The hook runs once per clone, not once per use: filling an empty pool to 5 calls it 5 times,
    // and taking those 5 calls it no more.
    if (cloneInitAction) cloneInitAction(clone);
    return clone;
}

/// A clone that lacks what its effect plays is destroyed and its template named: an effect that
/// could not play would stay shown and never go back to its pool.
template <class Component>
void RequireComponent(const Core::Ref<Stage::Node>& clone, const std::string& templateName, const char* what) {
    if (clone->GetComponentInChildren<Component>(true)) return;
    clone->Destroy();
    throw std::logic_error(Core::Format("effect template ({0}) has no {1}", templateName, what));
}

}  // namespace

M3GfxImagePool::M3GfxImagePool(Core::Ref<Stage::Node> prefab, M3CloneInit cloneInitAction)
    : _prefab(std::move(prefab)), _cloneInitAction(std::move(cloneInitAction)) {}

Core::Shared<M3GfxImage> M3GfxImagePool::CreateNewInstance(Core::Ref<Stage::Node> parent) {
    // Unlike the effects, a picture is not cleared here and stays switched on.
    return Core::MakeShared<M3GfxImage>(Instantiate(_prefab, parent, _cloneInitAction));
}

M3GfxAnimationPool::M3GfxAnimationPool(Core::Ref<Stage::Node> prefab, M3CloneInit cloneInitAction)
    : _prefab(std::move(prefab)), _cloneInitAction(std::move(cloneInitAction)) {}

Core::Shared<M3GfxAnimation> M3GfxAnimationPool::CreateNewInstance(Core::Ref<Stage::Node> parent) {
    // The hook has already run when the derived pool looks for its component, so one that the hook
    // adds counts.
    return CreateM3GfxAnimationInstance(Instantiate(_prefab, parent, _cloneInitAction));
}

ByActivationM3GfxAnimationPool::ByActivationM3GfxAnimationPool(Core::Ref<Stage::Node> prefab, float duration,
                                                               M3CloneInit cloneInitAction)
    : M3GfxAnimationPool(std::move(prefab), std::move(cloneInitAction)), _duration(duration) {}

Core::Shared<M3GfxAnimation> ByActivationM3GfxAnimationPool::CreateM3GfxAnimationInstance(
    Core::Ref<Stage::Node> clone) {
    auto animation = Core::MakeShared<ByActivationM3GfxAnimation>(std::move(clone), _duration);
    // An effect waits switched off until it plays.
    animation->ClearForPool();
    return animation;
}

Core::Shared<M3GfxAnimation> ByAnimatorM3GfxAnimationPool::CreateM3GfxAnimationInstance(Core::Ref<Stage::Node> clone) {
    // The check comes before the move below, which gives the clone away.
    RequireComponent<Stage::Animator>(clone, clone->Name(), "animator");
    auto animation = Core::MakeShared<ByAnimatorM3GfxAnimation>(std::move(clone));
    animation->ClearForPool();
    return animation;
}

M3GfxParticleSystemPool::M3GfxParticleSystemPool(Core::Ref<Stage::Node> prefab, float finalizationDuration,
                                                 M3CloneInit cloneInitAction)
    : _prefab(std::move(prefab)),
      _finalizationDuration(finalizationDuration),
      _cloneInitAction(std::move(cloneInitAction)) {}

Core::Shared<M3GfxParticleSystem> M3GfxParticleSystemPool::CreateNewInstance(Core::Ref<Stage::Node> parent) {
    auto clone = Instantiate(_prefab, parent, _cloneInitAction);
    RequireComponent<Stage::ParticleSystem>(clone, _prefab->Name(), "particle system");
    auto particleSystem = Core::MakeShared<M3GfxParticleSystem>(std::move(clone), _finalizationDuration);
    // GetInstance does not clear what it takes, so an effect made on demand is switched off here.
    // One made by Populate is cleared again in PutInstance, so clearing twice must stay harmless.
    particleSystem->ClearForPool();
    return particleSystem;
}

}  // namespace Quorlin::Game
