#pragma once

#include <vector>

#include "base/Ref.h"
#include "framework/tree/IObject.h"

namespace Quorlin::Core {

/// The children and parent bookkeeping that both tree bases share.
class ObjectChildren {
public:
    /// Adds when not present.
    void AddChild(const Ref<IObject>& child);
    /// Removes when present.
    void RemoveChild(const IObject& child);
    /// Disposes every child that still exists.
    void DisposeAll();
    std::size_t Count() const;

    /// Stores `parent` for `self`: a new tree parent gets `self` as a child; setting none takes
    /// `self` out of the former tree parent's children. Parents of other kinds are only stored.
    static void StoreParent(Ref<IObject>& stored, const Ref<IObject>& parent, const Ref<IObject>& self);

private:
    std::vector<Ref<IObject>> _children;
};

}  // namespace Quorlin::Core
