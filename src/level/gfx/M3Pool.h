#pragma once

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
    M3Pool(const M3Pool&) = delete;
    M3Pool& operator=(const M3Pool&) = delete;

    /// The parent of waiting objects; the level screen sets it to its pool container.
    static inline Core::Ref<Stage::Node> poolContainer;
    /// True only while DisposeAllInstancesOfAllPools runs.
    static bool DisposeAllowed() { return disposeAllowed; }

    IM3Poolable& GetInstance();
    /// "instance ({0}) is already in pool!" for an object already waiting.
    virtual void PutInstance(IM3Poolable& instance);
    /// Makes objects until `targetCount` wait; never removes any.
    virtual void Populate(int targetCount);
    int PooledInstanceCount() const { return _pooledInstanceCount; }

    /// Forgets every pool (the level screen's disposal); the pools themselves belong to the art blocks.
    static void RemoveAllPools();
    /// Destroys every object any pool made; the pools stay usable and make new ones on demand.
    static void DisposeAllInstancesOfAllPools();
    /// Returns every object in use to its pool.
    static void ReleaseAllInstancesOfAllPools();
    /// Objects made by every pool and not yet disposed.
    static std::size_t AllInstancesCount();

protected:
    /// A new object; the registry keeps it alive until every pool is disposed.
    virtual Core::Shared<IM3Poolable> CreateNewInstance() = 0;
    IM3Poolable& GetNewInstance();

    static inline bool disposeAllowed = false;

private:
    std::vector<IM3Poolable*> _pooledInstanceStorage;
    int _pooledInstanceCount = 0;
};

/// A pool of plain objects, each made by T's default constructor.
template <class T>
class M3PoolOf : public M3Pool {
public:
    T& GetInstance() { return static_cast<T&>(M3Pool::GetInstance()); }

protected:
    Core::Shared<IM3Poolable> CreateNewInstance() override { return Core::MakeShared<T>(); }
};

/// A pool of scene objects: handed out under a parent node with a clean transform (local
/// scale (1, 1, 0)), waiting under the pool container.
template <class T>
class M3GoPool : public M3Pool {
public:
    Core::Ref<T> GetInstance(Core::Ref<Stage::Node> parent);
    void PutInstance(IM3Poolable& instance) override;
    void Populate(int targetCount) override;

protected:
    Core::Shared<IM3Poolable> CreateNewInstance() override;
    virtual Core::Shared<T> CreateNewInstance(Core::Ref<Stage::Node> parent) = 0;

    Core::Ref<Stage::Node> _targetParentTransform;
};

}  // namespace Quorlin::Game
