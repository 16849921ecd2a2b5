#include "level/gfx/M3GfxPools.h"

#include "level/gfx/ByActivationM3GfxAnimation.h"
#include "level/gfx/ByAnimatorM3GfxAnimation.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

Core::Ref<Stage::Node> Instantiate(const Core::Ref<Stage::Node>& prefab, const Core::Ref<Stage::Node>& parent,
                                   const M3CloneInit& cloneInitAction) {
    auto clone = prefab->Clone(parent);
    // Templates may be kept switched off; an object handed out is shown.
    clone->SetActive(true);
    if (cloneInitAction) cloneInitAction(clone);
    return clone;
}

}  // namespace

M3GfxImagePool::M3GfxImagePool(Core::Ref<Stage::Node> prefab, M3CloneInit cloneInitAction)
    : _prefab(std::move(prefab)), _cloneInitAction(std::move(cloneInitAction)) {}

Core::Shared<M3GfxImage> M3GfxImagePool::CreateNewInstance(Core::Ref<Stage::Node> parent) {
    return Core::MakeShared<M3GfxImage>(Instantiate(_prefab, parent, _cloneInitAction));
}

M3GfxAnimationPool::M3GfxAnimationPool(Core::Ref<Stage::Node> prefab, M3CloneInit cloneInitAction)
    : _prefab(std::move(prefab)), _cloneInitAction(std::move(cloneInitAction)) {}

Core::Shared<M3GfxAnimation> M3GfxAnimationPool::CreateNewInstance(Core::Ref<Stage::Node> parent) {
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
    auto animation = Core::MakeShared<ByAnimatorM3GfxAnimation>(std::move(clone));
    animation->ClearForPool();
    return animation;
}

}  // namespace Quorlin::Game
