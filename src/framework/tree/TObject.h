#pragma once

#include <utility>

#include "base/Object.h"
#include "framework/tree/IObject.h"
#include "framework/tree/ObjectChildren.h"

namespace Quorlin::Core {

/// Base of plain objects in a tree: disposing one disposes its children first. Made in two
/// steps, since joining the parent needs a Ref to the new object:
/// `auto item = TObject::Create<MyItem>(parent, args...);`.
class TObject : public Object, public IObject {
public:
    template <class T, class... A>
    static Shared<T> Create(const Ref<IObject>& parent, A&&... args) {
        auto object = MakeShared<T>(std::forward<A>(args)...);
        object->SetParent(parent);
        return object;
    }

    Ref<IObject> Parent() const override { return _parent; }
    void SetParent(const Ref<IObject>& parent);
    bool Disposed() const override { return _disposed; }
    std::string Name() const override { return {}; }
    void Dispose() override;

    void AddChild(const Ref<IObject>& child) { _children.AddChild(child); }
    void RemoveChild(const IObject& child) { _children.RemoveChild(child); }
    std::size_t ChildCount() const { return _children.Count(); }

protected:
    TObject() = default;
    virtual void PerformDispose() = 0;

private:
    ObjectChildren _children;
    Ref<IObject> _parent;
    bool _disposed = false;
};

}  // namespace Quorlin::Core
