#pragma once

#include "framework/tree/IObject.h"
#include "framework/tree/ObjectChildren.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// Base of scene components in a tree: disposing one disposes its children and destroys its
/// node; the destruction runs PerformDispose once.
class TMonoObject : public Stage::Component, public IObject {
public:
    Ref<IObject> Parent() const override { return _parent; }
    void SetParent(const Ref<IObject>& parent);
    bool Disposed() const override { return _disposed; }
    std::string Name() const override;
    void Dispose() override;

    void AddChild(const Ref<IObject>& child) { _children.AddChild(child); }
    void RemoveChild(const IObject& child) { _children.RemoveChild(child); }
    std::size_t ChildCount() const { return _children.Count(); }

    void OnCreated() override { PerformCreate(); }
    void OnStart() override { PerformPostCreate(); }
    void OnDestroy() override;

protected:
    virtual void PerformPostCreate() {}
    virtual void PerformCreate() = 0;
    virtual void PerformDispose() = 0;

private:
    bool _disposed = false;
    ObjectChildren _children;
    Ref<IObject> _parent;
};

}  // namespace Quorlin::Core
