#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

/// A Ref to an object seen through one of its interfaces. The object must be a Core::Object made
/// with MakeShared; an interface alone cannot reach the object's owner.
template <class T>
Core::Ref<T> InterfaceRef(T& object) {
    auto* base = dynamic_cast<Core::Object*>(&object);
    if (!base) return {};
    return Core::Ref<T>(Core::Shared<T>(std::shared_ptr<T>(base->shared_from_this(), &object)));
}

}  // namespace Quorlin::Engines
