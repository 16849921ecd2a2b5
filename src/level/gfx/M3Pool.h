#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class IM3Poolable;

/// A level pool: last in, first out; once it holds waiting objects, taking and returning
/// instantiate nothing. A registry of every pool and every object made lets the round view
/// release or destroy all of them when a level ends.
class M3Pool {
public:
    M3Pool();
    virtual ~M3Pool();

    /// The parent of waiting objects; the level screen sets it to its pool container.
    static inline Core::Ref<Stage::Node> poolContainer;
    /// True only while DisposeAllInstancesOfAllPools runs.
    static bool DisposeAllowed() { return disposeAllowed; }

    IM3Poolable* GetInstance();
    /// "instance ({0}) is already in pool!" for an object already waiting.
    virtual void PutInstance(IM3Poolable* instance);
    /// Makes objects until `targetCount` wait; never removes any.
    virtual void Populate(int targetCount);
    int PooledInstanceCount() const { return _pooledInstanceCount; }

    static void RemoveAllPools();
    static void DisposeAllInstancesOfAllPools();
    static void ReleaseAllInstancesOfAllPools();

protected:
    virtual IM3Poolable* CreateNewInstance() = 0;
    IM3Poolable* GetNewInstance();

    static inline bool disposeAllowed = false;

private:
    static std::vector<M3Pool*>& AllPools();
    /// Owns every object made by any pool, in creation order.
    static std::vector<std::unique_ptr<IM3Poolable>>& AllInstances();

    std::vector<IM3Poolable*> _pooledInstanceStorage;
    int _pooledInstanceCount = 0;
};

/// A pool of scene objects: handed out under a parent node with a clean transform (local
/// scale (1, 1, 0)), waiting under the pool container.
template <class T>
class M3GoPool : public M3Pool {
public:
    T* GetInstance(Core::Ref<Stage::Node> parent);
    void PutInstance(IM3Poolable* instance) override;
    void Populate(int targetCount) override;

protected:
    IM3Poolable* CreateNewInstance() override { return CreateNewInstance(_targetParentTransform); }
    virtual T* CreateNewInstance(Core::Ref<Stage::Node> parent) = 0;

    Core::Ref<Stage::Node> _targetParentTransform;
};

}  // namespace Quorlin::Game
