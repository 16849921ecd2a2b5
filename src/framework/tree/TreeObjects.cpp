/*
 * Keeps the links between tree objects and disposes a subtree from its top. SetParent of both
 * bases goes through ObjectChildren::StoreParent, which updates the parent's list and then the
 * stored link. Dispose turns to the children before the object itself; a plain object then calls
 * PerformDispose directly, while a scene component destroys its node and leaves that call to
 * OnDestroy.
 */
#include <algorithm>

#include "framework/tree/ObjectChildren.h"
#include "framework/tree/TMonoObject.h"
#include "framework/tree/TObject.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {
namespace {

// IObject has no AddChild, so the base that has one is found by a cast. A parent of another kind
// is left untouched.
void AddTo(IObject* parent, const Ref<IObject>& child) {
    if (auto* plain = dynamic_cast<TObject*>(parent))
        plain->AddChild(child);
    else if (auto* component = dynamic_cast<TMonoObject*>(parent))
        component->AddChild(child);
}

void RemoveFrom(IObject* parent, const IObject& child) {
    if (auto* plain = dynamic_cast<TObject*>(parent))
        plain->RemoveChild(child);
    else if (auto* component = dynamic_cast<TMonoObject*>(parent))
        component->RemoveChild(child);
}

}  // namespace

void ObjectChildren::AddChild(const Ref<IObject>& child) {
    const auto* raw = child.Get();
    if (!raw) return;
    if (std::any_of(_children.begin(), _children.end(), [raw](const auto& c) { return c.Get() == raw; })) return;
    _children.push_back(child);
}

void ObjectChildren::RemoveChild(const IObject& child) {
    std::erase_if(_children, [&child](const auto& c) { return c.Raw() == &child; });
}

void ObjectChildren::DisposeAll() {
    // A copy: a child's dispose may change this list.
    auto children = _children;
    for (auto& child : children)
        if (auto alive = child.Lock()) alive->Dispose();
}

std::size_t ObjectChildren::Count() const {
    return static_cast<std::size_t>(std::count_if(_children.begin(), _children.end(), [](const auto& c) { return c; }));
}

void ObjectChildren::StoreParent(Ref<IObject>& stored, const Ref<IObject>& parent, const Ref<IObject>& self) {
    if (parent.Get())
        AddTo(parent.Get(), self);
    else if (stored.Get() && self.Get())
        RemoveFrom(stored.Get(), *self);
    // Written last, because the removal above still needs the old parent.
    stored = parent;
}

void TObject::SetParent(const Ref<IObject>& parent) {
    ObjectChildren::StoreParent(_parent, parent, Ref<IObject>(this));
}

void TObject::Dispose() {
    // Once a dispose has finished, further calls do nothing.
    if (_disposed) return;
    _children.DisposeAll();
    PerformDispose();
    _disposed = true;
}

void TMonoObject::SetParent(const Ref<IObject>& parent) {
    ObjectChildren::StoreParent(_parent, parent, Ref<IObject>(this));
}

std::string TMonoObject::Name() const { return Component::Name(); }

// PerformDispose is not called here, so a node destroyed directly and one disposed through the
// tree get the same cleanup from OnDestroy.
void TMonoObject::Dispose() {
    _children.DisposeAll();
    GetNode().Destroy();
}

void TMonoObject::OnDestroy() {
    if (_disposed) return;
    PerformDispose();
    _disposed = true;
}

}  // namespace Quorlin::Core
