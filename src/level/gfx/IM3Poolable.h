#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class M3Pool;

/// An object that a level pool hands out and takes back.
class IM3Poolable {
public:
    virtual ~IM3Poolable() = default;
    virtual M3Pool* ParentPool() const = 0;
    virtual void SetParentPool(M3Pool* pool) = 0;
    virtual bool IsInPool() const = 0;
    virtual void SetIsInPool(bool value) = 0;
    /// Made ready for its pool: timers stopped, object switched off.
    virtual void ClearForPool() = 0;
    /// Destroys the scene object; only while every pool is being disposed.
    virtual void Dispose() = 0;
    /// Back to its pool, when it has one.
    virtual void Release() = 0;
    virtual std::string ToString() const = 0;
};

/// A poolable object that lives on a scene node.
class IM3PoolableGo : public IM3Poolable {
public:
    virtual Core::Ref<Stage::Node> Display() const = 0;
};

}  // namespace Quorlin::Game
