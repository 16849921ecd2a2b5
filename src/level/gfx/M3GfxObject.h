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
    void SetIsInPool(bool value) override { _isInPool = value; }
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
};

/// A plain pooled picture object.
class M3GfxImage : public M3GfxObject {
public:
    using M3GfxObject::M3GfxObject;
};

}  // namespace Quorlin::Game
