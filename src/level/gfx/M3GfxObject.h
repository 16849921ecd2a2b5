#pragma once

#include <string>

#include "base/Object.h"
#include "base/Ref.h"
#include "level/gfx/IM3Poolable.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// A pooled level object on a scene node: a plain image, or an effect.
class M3GfxObject : public Core::Object, public IM3PoolableGo {
public:
    explicit M3GfxObject(Core::Ref<Stage::Node> display) : _display(std::move(display)) {}

    M3Pool* ParentPool() const override { return _parentPool; }
    void SetParentPool(M3Pool* pool) override { _parentPool = pool; }
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool value) override {
        if (_isInPool && !value) ++_handOutCount;
        _isInPool = value;
    }
    /// How many times a pool has handed the object out again: a user that took it at one count
    /// no longer holds it at another (the level's end may have released it to a new user).
    unsigned HandOutCount() const { return _handOutCount; }
    Core::Ref<Stage::Node> Display() const override { return _display; }
    void ClearForPool() override {}
    /// "illegal dispose call!" outside the disposal of every pool.
    void Dispose() override;
    void Release() override;
    std::string ToString() const override;

protected:
    Core::Ref<Stage::Node> _display;

private:
    M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    unsigned _handOutCount = 0;
};

/// A plain pooled picture object.
class M3GfxImage : public M3GfxObject {
public:
    using M3GfxObject::M3GfxObject;
};

}  // namespace Quorlin::Game
