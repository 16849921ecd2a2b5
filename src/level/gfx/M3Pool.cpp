#include "level/gfx/M3Pool.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/text/Format.h"
#include "level/gfx/IM3Poolable.h"
#include "level/gfx/M3GfxAnimation.h"
#include "level/gfx/M3GfxObject.h"
#include "level/gfx/M3GfxParticleSystem.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

// Both registries live to the very end of the process: the art registry's pools are static too
// and may be destroyed after them at exit, and each pool's destructor still reads both.
std::vector<M3Pool*>& AllPools() {
    static auto* pools = new std::vector<M3Pool*>;
    return *pools;
}

/// Owns every object made by any pool, in creation order.
std::vector<Core::Shared<IM3Poolable>>& AllInstances() {
    static auto* instances = new std::vector<Core::Shared<IM3Poolable>>;
    return *instances;
}

}  // namespace

M3Pool::M3Pool() { AllPools().push_back(this); }

M3Pool::~M3Pool() {
    auto& pools = AllPools();
    pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
    // Objects that outlive their pool keep their scene objects but no longer return anywhere.
    for (auto& instance : AllInstances())
        if (instance->ParentPool() == this) instance->SetParentPool(nullptr);
}

IM3Poolable& M3Pool::GetInstance() {
    IM3Poolable* instance = nullptr;
    if (_pooledInstanceCount > 0) {
        instance = _pooledInstanceStorage[static_cast<std::size_t>(--_pooledInstanceCount)];
    } else {
        instance = &GetNewInstance();
    }
    instance->SetIsInPool(false);
    return *instance;
}

IM3Poolable& M3Pool::GetNewInstance() {
    auto instance = CreateNewInstance();
    instance->SetParentPool(this);
    AllInstances().push_back(instance);
    return *instance;
}

void M3Pool::PutInstance(IM3Poolable& instance) {
    if (instance.IsInPool())
        throw std::logic_error(Core::Format("instance ({0}) is already in pool!", instance.ToString()));
    instance.ClearForPool();
    const auto index = static_cast<std::size_t>(_pooledInstanceCount);
    if (index < _pooledInstanceStorage.size())
        _pooledInstanceStorage[index] = &instance;
    else
        _pooledInstanceStorage.push_back(&instance);
    ++_pooledInstanceCount;
    instance.SetIsInPool(true);
}

void M3Pool::Populate(int targetCount) {
    if (_pooledInstanceStorage.size() < static_cast<std::size_t>(targetCount))
        _pooledInstanceStorage.resize(static_cast<std::size_t>(targetCount), nullptr);
    while (_pooledInstanceCount < targetCount) PutInstance(GetNewInstance());
}

void M3Pool::RemoveAllPools() { AllPools().clear(); }

void M3Pool::DisposeAllInstancesOfAllPools() {
    disposeAllowed = true;
    // Taken out first: disposing may release scene objects whose components reach the registry.
    auto instances = std::move(AllInstances());
    AllInstances().clear();
    for (auto& instance : instances) {
        try {
            instance->Dispose();
        } catch (...) {
            disposeAllowed = false;
            throw;
        }
        instance->SetParentPool(nullptr);
        instance->SetIsInPool(false);
    }
    disposeAllowed = false;
    for (M3Pool* pool : AllPools()) {
        pool->_pooledInstanceStorage.clear();
        pool->_pooledInstanceCount = 0;
    }
}

void M3Pool::ReleaseAllInstancesOfAllPools() {
    // A release may run callbacks that take objects again: walk a snapshot.
    const auto instances = AllInstances();
    for (const auto& instance : instances)
        if (!instance->IsInPool()) instance->Release();
}

std::size_t M3Pool::AllInstancesCount() { return AllInstances().size(); }

template <class T>
Core::Ref<T> M3GoPool<T>::GetInstance(Core::Ref<Stage::Node> parent) {
    _targetParentTransform = parent;
    IM3Poolable* instance = nullptr;
    try {
        instance = &M3Pool::GetInstance();
    } catch (...) {
        _targetParentTransform.Reset();
        throw;
    }
    _targetParentTransform.Reset();
    auto& typed = dynamic_cast<T&>(*instance);
    Core::Ref<Stage::Node> display = typed.Display();
    if (display) {
        if (display->Parent() != parent) display->SetParent(parent, false);
        display->SetLocalPosition(glm::vec3(0.0f));
        display->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The depth scale is 0: pooled objects are flat and never push others in depth.
        display->SetLocalScale(glm::vec3(1.0f, 1.0f, 0.0f));
    }
    return Core::Ref<T>(&typed);
}

template <class T>
void M3GoPool<T>::PutInstance(IM3Poolable& instance) {
    if (!instance.IsInPool()) {
        auto& typed = dynamic_cast<T&>(instance);
        if (auto display = typed.Display(); display && poolContainer) display->SetParent(poolContainer, false);
    }
    M3Pool::PutInstance(instance);
}

template <class T>
void M3GoPool<T>::Populate(int targetCount) {
    _targetParentTransform = poolContainer;
    try {
        M3Pool::Populate(targetCount);
    } catch (...) {
        _targetParentTransform.Reset();
        throw;
    }
    _targetParentTransform.Reset();
}

template <class T>
Core::Shared<IM3Poolable> M3GoPool<T>::CreateNewInstance() {
    return CreateNewInstance(_targetParentTransform);
}

template class M3GoPool<M3GfxImage>;
template class M3GoPool<M3GfxAnimation>;
template class M3GoPool<M3GfxParticleSystem>;

}  // namespace Quorlin::Game
